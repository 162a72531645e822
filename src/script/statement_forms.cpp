// Recognising the simple statements and running their compiled forms. A form runs exactly
// what the command's handler does with those operands; the dispatcher adopts it only when the
// handler, run on the same text, ended where the form ends.
#include "script/statement_forms.h"

#include "script/variables.h"
#include "shell/engine.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

// At most four digits: a variable number or a small literal, as the term readers read them.
bool ReadSmallNumber(const char*& p, int32_t& value) {
  if (!IsDigit(*p)) return false;
  value = 0;
  for (int digits = 0; IsDigit(*p); ++digits, ++p) {
    if (digits == 4) return false;
    value = value * 10 + (*p - '0');
  }
  p = SkipBlanks(p);
  return true;
}

// "%n" with a literal n in range, blanks after it.
bool ReadVariable(const char*& p, int32_t& number) {
  if (*p != '%') return false;
  p = SkipBlanks(p + 1);
  return ReadSmallNumber(p, number) && number < kVariableCount;
}

bool EndsStatement(char c) {
  return c == '\n' || c == '\r' || c == ':' || c == ';' || c == '\0';
}

int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int32_t Operand(const Engine& engine, const StatementForm& form) {
  return CachedTermValue(engine, form.source, form.value);
}

void RunMov(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, Operand(engine, form));
}

void RunAdd(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target,
            Wrap(int64_t{engine.script.numVars[form.target]} + Operand(engine, form)));
}

void RunSub(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target,
            Wrap(int64_t{engine.script.numVars[form.target]} - Operand(engine, form)));
}

template <int kDelta>
void RunStep(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, Wrap(int64_t{engine.script.numVars[form.target]} + kDelta));
}

struct FormRow {
  std::string_view command;
  bool takesValue;  // "%v,term" rather than "%v"
  void (*run)(Engine&, const StatementForm&);
};

constexpr FormRow kForms[] = {
    {"mov", true, RunMov},      {"add", true, RunAdd},       {"sub", true, RunSub},
    {"inc", false, RunStep<1>}, {"dec", false, RunStep<-1>},
};

}  // namespace

StatementForm CompileStatement(const Engine& engine, std::string_view command, int operands) {
  const FormRow* row = nullptr;
  for (const FormRow& candidate : kForms)
    if (candidate.command == command) row = &candidate;
  if (!row) return {};
  const char* text = engine.script.buffer.c_str();
  const char* p = SkipBlanks(text + operands);
  StatementForm form;
  int32_t target = 0;
  if (!ReadVariable(p, target)) return {};
  form.target = target;
  if (row->takesValue) {
    if (*p != ',') return {};
    p = SkipBlanks(p + 1);
    if (*p == '%') {
      form.source = TermSource::NumVar;
      if (!ReadVariable(p, form.value)) return {};
    } else {
      form.source = TermSource::Literal;
      if (!ReadSmallNumber(p, form.value)) return {};
    }
  }
  if (!EndsStatement(*p)) return {};
  form.end = static_cast<int>(p - text);
  form.run = row->run;
  return form;
}
