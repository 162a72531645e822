// Operands already read, by position. A loop body reads the same operands at the same
// positions again and again; for the forms whose reading depends on the text alone (literal
// numbers, "%n" with a literal n, string literals and the postfix form of expressions made of
// those) the result of the first reading is kept: the form, the position after it and, for an
// expression, its postfix steps. A later read at the same position in the same script
// generation takes the form from here and only looks the variables up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Engine;

// Which reader read the operand: the same text reads differently as a term, a whole
// expression or a string.
enum class OperandReader : uint8_t { None, Term, Number, String };

// What a term was made of. Only Literal, NumVar and StrLiteral are remembered here; compiled
// statements also name string variables (StrVar).
enum class TermSource : uint8_t { Other, Literal, NumVar, StrLiteral, StrVar };

enum class StepKind : uint8_t { Operand, Operator, Open, Close, Negate };

// One token of an expression, and after conversion one postfix step. An operand holds its value
// as read and where it came from (`number` is the variable number of a NumVar).
struct ExpressionStep {
  StepKind kind;
  char op;  // '+', '-', '*', '/', '%' (mod)
  TermSource source;
  int32_t value;
  int32_t number;
};

struct CachedOperand {
  int offset = -1;
  int end = 0;  // the cursor after the operand
  uint32_t generation = 0;
  OperandReader reader = OperandReader::None;
  TermSource source = TermSource::Other;
  int32_t value = 0;   // a literal's value, a NumVar's number, a string literal's start
  int32_t length = 0;  // a string literal's length
  std::vector<ExpressionStep> postfix;  // an expression of more than one term
};
inline constexpr size_t kOperandCacheSize = 8192;  // a power of two

// The remembered operand at the cursor read by `reader`, or null. On a hit the cursor is
// already past the operand. Nothing is found while the debug window traces variable reads or
// inside another operand.
const CachedOperand* FindCachedOperand(Engine& engine, OperandReader reader);
// The slot for an operand read by `reader` from `offset` to the cursor, or null when the
// operand may not be remembered (debug tracing, inside another operand). The caller fills in
// the form.
CachedOperand* OperandSlot(Engine& engine, OperandReader reader, int offset);
