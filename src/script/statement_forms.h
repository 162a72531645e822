// Compiled forms of the most frequent statements: numeric and string variables set, changed,
// cut or measured by literals and other variables ("add %1,%2", "mov $3,\"text\"",
// "mid $1,$2,0,4"), and the counted loop ("for %0=1 to %9 step 2", "next"). The dispatcher
// keeps the form of such a statement beside its remembered command, so running it again reads
// no text at all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "script/operand_cache.h"

struct Engine;

// One operand as read: Literal (its value), NumVar or StrVar (the variable's number) or
// StrLiteral (its start in the script and its length).
struct FormOperand {
  TermSource source = TermSource::Other;
  int32_t value = 0;
  int32_t length = 0;
};

struct StatementForm {
  // Runs the statement, the cursor already at `end`. Returns false, having changed nothing,
  // where the statement has an error to report: the handler then runs and reports it.
  bool (*run)(Engine& engine, const StatementForm& form) = nullptr;  // null: no compiled form
  int target = 0;  // the variable set (the loop variable of `for`)
  std::array<FormOperand, 3> operands{};
  int end = 0;        // the cursor after the operands
  int following = 0;  // past the separators after `end`: the next statement, if it stays there
};

// The compiled form of the statement `command` whose operands start at `operands`, called
// just after its handler ran; a form without `run` when the operands are not of a simple shape
// or the handler did not stop reading where the form ends.
StatementForm CompileStatement(const Engine& engine, std::string_view command, int operands);
