// Reading the operands of compiled statements straight from the script text: only the shapes
// whose reading depends on the text alone ("%n" with a literal n, literals, "$n", string
// literals), each reader returning false on any other shape. Every reader skips the blanks
// after what it read.
#pragma once

#include <cstdint>
#include <string_view>

#include "script/lexer.h"
#include "script/statement_forms.h"

const char* SkipBlanks(const char* p);
// `sigil` ("%" or "$") and a literal variable number in range.
bool ReadVariable(const char*& p, char sigil, int32_t& number);
// A numeric operand: "%n", a literal or a negated literal.
bool ReadNumericOperand(const char*& p, FormOperand& operand);
// A string operand: "$n" or a literal in double quotes on one line; `text` is the script.
bool ReadStringOperand(const char* text, const char*& p, FormOperand& operand);
bool ReadComma(const char*& p);
// The word `word` (lower case in the table, any case in the text).
bool ReadWord(const char*& p, std::string_view word);
// A label operand "*name": the bytes ReadToken takes as a word after the "*".
bool ReadLabelWord(const char*& p);
bool EndsStatement(char c);

// The current value of a numeric operand (inline: compiled statements read every number
// through it) and the text of a string operand.
inline int32_t FormNumber(const Engine& engine, const FormOperand& operand) {
  return CachedTermValue(engine, operand.source, operand.value);
}
std::string_view FormText(const Engine& engine, const FormOperand& operand);
