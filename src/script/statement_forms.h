// Compiled forms of the most frequent statements: a numeric variable set, changed by or stepped
// by a literal or another numeric variable ("add %1,%2", "mov %3,10", "inc %4"). The dispatcher
// keeps the form of such a statement beside its remembered command, so running it again reads
// no text at all.
#pragma once

#include <cstdint>
#include <string_view>

#include "script/operand_cache.h"

struct Engine;

struct StatementForm {
  void (*run)(Engine& engine, const StatementForm& form) = nullptr;  // null: no compiled form
  int target = 0;                                                    // the variable changed
  TermSource source = TermSource::Other;  // the second operand: Literal or NumVar
  int32_t value = 0;                      // its value, or its variable number
  int end = 0;                            // the cursor after the operands
};

// The compiled form of the statement `command` whose operands start at `operands`, or a form
// without `run` when the operands are not of the simple shape.
StatementForm CompileStatement(const Engine& engine, std::string_view command, int operands);
