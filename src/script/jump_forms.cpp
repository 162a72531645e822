// Recognising jumps and conditions and running their compiled forms. A form declines (returns
// false) wherever the handler has more to do than move the cursor: an error to report, the
// label log to keep, a wait to re-enter after a right-click routine.
#include "script/jump_forms.h"

#include <vector>

#include "kernel/engine.h"
#include "script/form_operands.h"
#include "script/labels.h"
#include "script/script_state.h"

namespace {

bool RunJump(Engine& engine, const StatementForm& form) {
  engine.script.cursor = form.target;
  return true;
}

bool RunGoto(Engine& engine, const StatementForm& form) {
  return !HasSlowPath(engine.script, SlowPath::LabelLog) && RunJump(engine, form);
}

bool RunGosub(Engine& engine, const StatementForm& form) {
  std::vector<int>& stack = engine.script.run.callStack;
  if (HasSlowPath(engine.script, SlowPath::LabelLog) ||
      static_cast<int>(stack.size()) >= kCallStackCapacity)
    return false;
  stack.push_back(form.returnTo);
  return RunJump(engine, form);
}

bool RunReturn(Engine& engine, const StatementForm&) {
  ScriptState& script = engine.script;
  std::vector<int>& stack = script.run.callStack;
  if (stack.empty() || stack.back() <= 0 || script.run.waitResume) return false;
  script.cursor = stack.back();
  stack.pop_back();
  return true;
}

bool Holds(const Engine& engine, const FormCondition& condition) {
  if (condition.strings)
    return RelationHolds(
        condition.relation,
        FormText(engine, condition.left).compare(FormText(engine, condition.right)));
  return RelationHolds(condition.relation, FormNumber(engine, condition.left),
                       FormNumber(engine, condition.right));
}

// Where the conditions send the cursor: on past them (`end`) when each holds as `runWhen`
// asks, else to the next line (`target`).
int ConditionalCursor(const Engine& engine, const StatementForm& form, bool runWhen) {
  for (int i = 0; i < form.conditionCount; ++i)
    if (Holds(engine, form.conditions[static_cast<size_t>(i)]) != runWhen) return form.target;
  return form.end;
}

template <bool kRunWhen>
bool RunConditional(Engine& engine, const StatementForm& form) {
  engine.script.cursor = ConditionalCursor(engine, form, kRunWhen);
  return true;
}

// Sets where `form` ends and the statement after the separators there.
void EndAt(const char* text, const char* end, StatementForm& form) {
  form.end = static_cast<int>(end - text);
  form.following = static_cast<int>(SkipStatementSeparators(end) - text);
}

StatementForm Form(bool (*run)(Engine&, const StatementForm&)) {
  StatementForm form;
  form.run = run;
  form.movesCursor = true;
  return form;
}

// A jump to where its handler went; `end` is the target too, so that the executor finds the
// statement there without looking.
StatementForm JumpTo(const Engine& engine, bool (*run)(Engine&, const StatementForm&)) {
  const char* text = engine.script.buffer.c_str();
  StatementForm form = Form(run);
  EndAt(text, text + engine.script.cursor, form);
  form.target = form.end;
  return form;
}

// One comparison: strings when it starts with a string operand, else numbers.
bool ReadCondition(const char* text, const char*& p, FormCondition& condition) {
  condition.strings = *p == '"' || *p == '$';
  const auto operand = [&](FormOperand& into) {
    return condition.strings ? ReadStringOperand(text, p, into) : ReadNumericOperand(p, into);
  };
  if (!operand(condition.left)) return false;
  const int length = ReadRelation(p, condition.relation);
  if (length == 0) return false;
  p = SkipBlanks(p + length);
  return operand(condition.right);
}

// The conditions up to the statement they guard, which must not look like more expression.
bool ReadConditions(const char* text, const char*& p, StatementForm& form) {
  for (;;) {
    if (form.conditionCount == kMaxFormConditions) return false;
    FormCondition& condition = form.conditions[static_cast<size_t>(form.conditionCount++)];
    if (!ReadCondition(text, p, condition)) return false;
    if (*p != '&') return condition.strings || !ContinuesExpression(p);
    p += p[1] == '&' ? 2 : 1;
    p = SkipBlanks(p);
  }
}

template <bool kRunWhen>
StatementForm CompileConditional(const Engine& engine, const char* text, const char* p) {
  StatementForm form = Form(RunConditional<kRunWhen>);
  if (!ReadConditions(text, p, form)) return {};
  EndAt(text, p, form);
  while (*p != '\n' && *p != '\0') ++p;
  if (*p == '\n') ++p;
  form.target = static_cast<int>(p - text);
  // The handler has just read the same conditions with the same variables.
  if (ConditionalCursor(engine, form, kRunWhen) != engine.script.cursor) return {};
  return form;
}

}  // namespace

std::optional<StatementForm> CompileJump(const Engine& engine, std::string_view command,
                                         int operands) {
  const ScriptState& script = engine.script;
  const char* text = script.buffer.c_str();
  const char* p = SkipBlanks(text + operands);
  if (command == "goto") return ReadLabelWord(p) ? JumpTo(engine, RunGoto) : StatementForm{};
  if (command == "gosub") {
    const std::vector<int>& stack = script.run.callStack;
    if (!ReadLabelWord(p) || stack.empty() || stack.back() != p - text) return StatementForm{};
    StatementForm form = JumpTo(engine, RunGosub);
    form.returnTo = stack.back();
    return form;
  }
  if (command == "skip") {
    FormOperand lines;
    if (!ReadNumericOperand(p, lines) || lines.source != TermSource::Literal || !EndsStatement(*p))
      return StatementForm{};
    return JumpTo(engine, RunJump);
  }
  if (command == "jumpf" || command == "jumpb") return JumpTo(engine, RunJump);
  if (command == "return") {
    StatementForm form = Form(RunReturn);
    EndAt(text, p, form);
    return form;
  }
  if (command == "if") return CompileConditional<true>(engine, text, p);
  if (command == "notif") return CompileConditional<false>(engine, text, p);
  return std::nullopt;
}
