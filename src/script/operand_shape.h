// Matching the operands a statement gives against the shape its command reads (the shapes of
// the command table): what is missing, what is left over and what is of the wrong kind.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What an operand's first term is. A word (an alias, or a word such as off) or a bracket may
// stand for either kind, so it is `Other` and fits every letter.
enum class OperandKind {
  NumberLiteral,
  NumberVariable,
  StringLiteral,
  StringVariable,
  Label,
  Colour,
  Other
};

struct WrittenOperand {
  OperandKind kind = OperandKind::Other;
  bool namesLayer = false;  // a string literal starting with "*": a layer sprite's name
};

struct ShapeMismatch {
  enum class Fault { Missing, LeftOver, WrongKind };
  Fault fault;
  size_t operand;  // the operand at fault; for Missing, the number of operands given
  char expected;   // the letter of the shape expected there (none for LeftOver)
};

struct ShapeMatch {
  std::optional<ShapeMismatch> mismatch;
  std::vector<size_t> effectNumbers;  // operands read as an effect number alone
};

ShapeMatch MatchShape(std::string_view shape, std::span<const WrittenOperand> operands);

// "a number", "a string" … for the letter of a shape.
std::string_view OperandDescription(char letter);
