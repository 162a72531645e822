// Recognising the simple statements and running their compiled forms. A form runs exactly
// what the command's handler does with those operands; the dispatcher adopts it only when the
// handler, run on the same text, ended where the form ends.
#include "script/statement_forms.h"

#include <string>

#include "kernel/engine.h"
#include "script/for_loop.h"
#include "script/form_operands.h"
#include "script/jump_forms.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

bool RunMov(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, FormNumber(engine, form.operands[0]));
  return true;
}

bool RunAdd(Engine& engine, const StatementForm& form) {
  SetNumVar(
      engine, form.target,
      Wrap(int64_t{engine.script.numVars[form.target]} + FormNumber(engine, form.operands[0])));
  return true;
}

bool RunSub(Engine& engine, const StatementForm& form) {
  SetNumVar(
      engine, form.target,
      Wrap(int64_t{engine.script.numVars[form.target]} - FormNumber(engine, form.operands[0])));
  return true;
}

template <int kDelta>
bool RunStep(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, Wrap(int64_t{engine.script.numVars[form.target]} + kDelta));
  return true;
}

bool RunMovText(Engine& engine, const StatementForm& form) {
  SetStrVar(engine, form.target, FormText(engine, form.operands[0]));
  return true;
}

bool RunAddText(Engine& engine, const StatementForm& form) {
  AppendStrVar(engine, form.target, FormText(engine, form.operands[0]));
  return true;
}

bool RunLen(Engine& engine, const StatementForm& form) {
  SetNumVar(engine, form.target, static_cast<int32_t>(FormText(engine, form.operands[0]).size()));
  return true;
}

// A start beyond the end, a negative start or a negative count give the empty string.
bool RunMid(Engine& engine, const StatementForm& form) {
  const std::string_view text = FormText(engine, form.operands[0]);
  const int32_t start = FormNumber(engine, form.operands[1]);
  const int32_t count = FormNumber(engine, form.operands[2]);
  std::string& target = engine.script.strVars[form.target];
  if (start < 0 || count < 0 || static_cast<size_t>(start) >= text.size())
    target.clear();
  else
    target.assign(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
  return true;
}

bool RunFor(Engine& engine, const StatementForm& form) {
  if (!ForFrameFits(engine)) return false;
  SetNumVar(engine, form.target, FormNumber(engine, form.operands[0]));
  EnterForLoop(engine, form.target, FormNumber(engine, form.operands[1]),
               FormNumber(engine, form.operands[2]));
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
  if (std::optional<StatementForm> jump = CompileJump(engine, command, operands)) return *jump;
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
  form.movesCursor = row->run == RunFor || row->run == RunNext;
  return form;
}
