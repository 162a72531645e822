// Compiled forms of the most frequent statements: numeric and string variables set, changed,
// cut or measured by literals and other variables ("add %1,%2", "mov $3,\"text\"",
// "mid $1,$2,0,4"), the counted loop ("for %0=1 to %9 step 2", "next"), and the jumps and
// conditions ("if %1<10 goto *top", "gosub *sub", "return", "skip 2", "jumpf"). The dispatcher
// keeps the form of such a statement beside its remembered command, so running it again reads
// no text at all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "script/operand_cache.h"
#include "script/relation.h"

struct Engine;

// One operand as read: Literal (its value), NumVar or StrVar (the variable's number) or
// StrLiteral (its start in the script and its length).
struct FormOperand {
  TermSource source = TermSource::Other;
  int32_t value = 0;
  int32_t length = 0;
};

// One comparison of `if`/`notif`: two numbers or two strings.
struct FormCondition {
  FormOperand left, right;
  Relation relation = Relation::Equal;
  bool strings = false;
};
inline constexpr int kMaxFormConditions = 2;

struct StatementForm {
  // Runs the statement, the cursor already at `end`. Returns false, having changed nothing,
  // where the statement has an error to report: the handler then runs and reports it.
  bool (*run)(Engine& engine, const StatementForm& form) = nullptr;  // null: no compiled form
  // The variable set (the loop variable of `for`); for a jump, where it goes (for `if`, where
  // a failing condition goes).
  int target = 0;
  std::array<FormOperand, 3> operands{};
  std::array<FormCondition, kMaxFormConditions> conditions{};  // of `if` and `notif`
  int conditionCount = 0;
  int returnTo = 0;          // the position `gosub` pushes
  bool movesCursor = false;  // the statement may continue elsewhere than at `following`
  int end = 0;               // the cursor after the operands
  int following = 0;  // past the separators after `end`: the next statement, if it stays there
};

// The compiled form of the statement `command` whose operands start at `operands`, called
// just after its handler ran; a form without `run` when the operands are not of a simple shape
// or the handler did not stop reading where the form ends.
StatementForm CompileStatement(const Engine& engine, std::string_view command, int operands);
