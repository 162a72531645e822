// Recognising the simple statements and running their compiled forms. A form runs exactly
// what the command's handler does with those operands; the dispatcher adopts it only when the
// handler, run on the same text, ended where the form ends.
#include "script/statement_forms.h"

#include <string>

#include "kernel/engine.h"
#include "script/for_loop.h"
#include "script/variables.h"

namespace {

constexpr int kVariableDigits = 4;  // enough for 0-4095
constexpr int kLiteralDigits = 9;   // the digits a literal is read with, without overflow
constexpr int kMaxStringLiteral = 510;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsDigit(c);
}

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

// At most `maxDigits` digits, blanks after them.
bool ReadDigits(const char*& p, int maxDigits, int32_t& value) {
  if (!IsDigit(*p)) return false;
  value = 0;
  for (int digits = 0; IsDigit(*p); ++digits, ++p) {
    if (digits == maxDigits) return false;
    value = value * 10 + (*p - '0');
  }
  p = SkipBlanks(p);
  return true;
}

// `sigil` ("%" or "$") and a literal variable number in range, blanks after it.
bool ReadVariable(const char*& p, char sigil, int32_t& number) {
  if (*p != sigil) return false;
  p = SkipBlanks(p + 1);
  return ReadDigits(p, kVariableDigits, number) && number < kVariableCount;
}

// A numeric operand: "%n", a literal or a negated literal.
bool ReadNumericOperand(const char*& p, FormOperand& operand) {
  if (*p == '%') {
    operand.source = TermSource::NumVar;
    return ReadVariable(p, '%', operand.value);
  }
  const bool negated = *p == '-';
  if (negated) p = SkipBlanks(p + 1);
  operand.source = TermSource::Literal;
  if (!ReadDigits(p, kLiteralDigits, operand.value)) return false;
  if (negated) operand.value = static_cast<int32_t>(0u - static_cast<uint32_t>(operand.value));
  return true;
}

// A string operand: "$n" or a literal in double quotes on one line.
bool ReadStringOperand(const char* text, const char*& p, FormOperand& operand) {
  if (*p == '$') {
    operand.source = TermSource::StrVar;
    return ReadVariable(p, '$', operand.value);
  }
  if (*p != '"') return false;
  const char* start = p + 1;
  const char* close = start;
  while (*close != '"') {
    if (*close == '\n' || *close == '\0' || close - start == kMaxStringLiteral) return false;
    ++close;
  }
  operand = {TermSource::StrLiteral, static_cast<int32_t>(start - text),
             static_cast<int32_t>(close - start)};
  p = SkipBlanks(close + 1);
  return true;
}

bool ReadComma(const char*& p) {
  if (*p != ',') return false;
  p = SkipBlanks(p + 1);
  return true;
}

// The word `word` (any case) and blanks after it.
bool ReadWord(const char*& p, std::string_view word) {
  for (const char c : word) {
    if ((*p | 0x20) != c) return false;
    ++p;
  }
  if (IsWordByte(*p)) return false;
  p = SkipBlanks(p);
  return true;
}

bool EndsStatement(char c) {
  return c == '\n' || c == '\r' || c == ':' || c == ';' || c == '\0';
}

int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int32_t Number(const Engine& engine, const FormOperand& operand) {
  return CachedTermValue(engine, operand.source, operand.value);
}

std::string_view Text(const Engine& engine, const FormOperand& operand) {
  const ScriptState& script = engine.script;
  if (operand.source == TermSource::StrVar) return script.strVars[operand.value];
  return std::string_view(script.buffer)
      .substr(static_cast<size_t>(operand.value), static_cast<size_t>(operand.length));
}

bool RunMov(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, Number(engine, form.operands[0]));
  return true;
}

bool RunAdd(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target,
            Wrap(int64_t{engine.script.numVars[form.target]} + Number(engine, form.operands[0])));
  return true;
}

bool RunSub(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target,
            Wrap(int64_t{engine.script.numVars[form.target]} - Number(engine, form.operands[0])));
  return true;
}

template <int kDelta>
bool RunStep(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, Wrap(int64_t{engine.script.numVars[form.target]} + kDelta));
  return true;
}

bool RunMovText(Engine& engine, const StatementForm& form) {
  SetStrVar(engine, form.target, Text(engine, form.operands[0]));
  return true;
}

bool RunAddText(Engine& engine, const StatementForm& form) {
  AppendStrVar(engine, form.target, Text(engine, form.operands[0]));
  return true;
}

bool RunLen(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, static_cast<int32_t>(Text(engine, form.operands[0]).size()));
  return true;
}

// A start beyond the end, a negative start or a negative count give the empty string.
bool RunMid(Engine& engine, const StatementForm& form) {
  const std::string_view text = Text(engine, form.operands[0]);
  const int32_t start = Number(engine, form.operands[1]);
  const int32_t count = Number(engine, form.operands[2]);
  std::string& target = engine.script.strVars[form.target];
  if (start < 0 || count < 0 || static_cast<size_t>(start) >= text.size())
    target.clear();
  else
    target.assign(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
  return true;
}

bool RunFor(Engine& engine, const StatementForm& form) {
  if (!ForFrameFits(engine)) return false;
  SetNumVar(engine, form.target, Number(engine, form.operands[0]));
  EnterForLoop(engine, form.target, Number(engine, form.operands[1]),
               Number(engine, form.operands[2]));
  return true;
}

bool RunNext(Engine& engine, const StatementForm&) {
  if (!ForFrameOnTop(engine)) return false;
  StepForLoop(engine);
  return true;
}

// "%n=start to end", then " step n" or nothing.
bool ReadForOperands(const char*& p, StatementForm& form) {
  if (!ReadVariable(p, '%', form.target) || *p != '=') return false;
  p = SkipBlanks(p + 1);
  if (!ReadNumericOperand(p, form.operands[0]) || !ReadWord(p, "to") ||
      !ReadNumericOperand(p, form.operands[1]))
    return false;
  form.operands[2] = {TermSource::Literal, 1, 0};
  // The handler reads a step only after a lower-case "s".
  if (*p == 's' && (!ReadWord(p, "step") || !ReadNumericOperand(p, form.operands[2]))) return false;
  return true;
}

// The operands after the target: 'n' a numeric one, 's' a string one, each after a comma.
bool ReadShapedOperands(const char* text, const char*& p, std::string_view shape,
                        StatementForm& form) {
  for (size_t i = 0; i < shape.size(); ++i) {
    if (!ReadComma(p)) return false;
    FormOperand& operand = form.operands[i];
    if (!(shape[i] == 'n' ? ReadNumericOperand(p, operand) : ReadStringOperand(text, p, operand)))
      return false;
  }
  return true;
}

struct FormRow {
  std::string_view command;
  char target;             // the sigil of the variable set; '\0': none, nothing read
  std::string_view shape;  // the operands after the target
  bool (*run)(Engine&, const StatementForm&);
};

constexpr FormRow kForms[] = {
    {"mov", '%', "n", RunMov},     {"mov", '$', "s", RunMovText}, {"add", '%', "n", RunAdd},
    {"add", '$', "s", RunAddText}, {"sub", '%', "n", RunSub},     {"inc", '%', "", RunStep<1>},
    {"dec", '%', "", RunStep<-1>}, {"len", '%', "s", RunLen},     {"mid", '$', "snn", RunMid},
    {"for", '%', "", RunFor},      {"next", '\0', "", RunNext},
};

}  // namespace

StatementForm CompileStatement(const Engine& engine, std::string_view command, int operands) {
  const char* text = engine.script.buffer.c_str();
  const char* p = SkipBlanks(text + operands);
  const FormRow* row = nullptr;
  for (const FormRow& candidate : kForms)
    if (candidate.command == command && (candidate.target == '\0' || candidate.target == *p))
      row = &candidate;
  if (!row) return {};
  StatementForm form;
  if (row->run == RunFor) {
    if (!ReadForOperands(p, form)) return {};
  } else if (row->target != '\0') {
    if (!ReadVariable(p, row->target, form.target) ||
        !ReadShapedOperands(text, p, row->shape, form))
      return {};
  }
  if (!EndsStatement(*p)) return {};
  form.end = static_cast<int>(p - text);
  form.following = static_cast<int>(SkipStatementSeparators(p) - text);
  // A statement that reads nothing ends where its operands start, wherever its handler moved.
  if (row->target != '\0' && form.end != engine.script.cursor) return {};
  form.run = row->run;
  return form;
}
