/*
 * Parses operands by moving the pointer `p` through the script text and fills a FormOperand that
 * can be used again without parsing. A numeric literal is kept as its value, a variable as its
 * number, and a string literal as an offset and length that FormText later cuts from the script
 * buffer. A reader that fails may already have moved `p`, so a caller must give up or restore its
 * own copy.
 */
#include "script/form_operands.h"

#include "kernel/engine.h"
#include "script/script_state.h"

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

// At most `maxDigits` digits, blanks after them.
bool ReadDigits(const char*& p, int maxDigits, int32_t& value) {
  if (!IsDigit(*p)) return false;
  value = 0;
  for (int digits = 0; IsDigit(*p); ++digits, ++p) {
    // A further digit rejects the whole number instead of splitting it: with a limit of 4, "0012"
    // reads as 12 but "00012" fails.
    if (digits == maxDigits) return false;
    value = value * 10 + (*p - '0');
  }
  p = SkipBlanks(p);
  return true;
}

}  // namespace

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

bool ReadVariable(const char*& p, char sigil, int32_t& number) {
  if (*p != sigil) return false;
  p = SkipBlanks(p + 1);
  return ReadDigits(p, kVariableDigits, number) && number < kVariableCount;
}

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

bool ReadStringOperand(const char* text, const char*& p, FormOperand& operand) {
  if (*p == '$') {
    operand.source = TermSource::StrVar;
    return ReadVariable(p, '$', operand.value);
  }
  if (*p != '"') return false;
  const char* start = p + 1;
  const char* close = start;
  while (*close != '"') {
    // The length is tested only when the byte is no quote, so 510 bytes followed by a quote pass
    // and 511 fail.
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

bool ReadWord(const char*& p, std::string_view word) {
  for (const char c : word) {
    // Setting bit 0x20 turns 'G' into 'g', so `word` itself must be lower case.
    if ((*p | 0x20) != c) return false;
    ++p;
  }
  // Rejects a mere prefix, such as "to" in "total".
  if (IsWordByte(*p)) return false;
  p = SkipBlanks(p);
  return true;
}

bool EndsStatement(char c) {
  return c == '\n' || c == '\r' || c == ':' || c == ';' || c == '\0';
}

bool ReadLabelWord(const char*& p) {
  if (*p != '*') return false;
  p = SkipBlanks(p + 1);
  if (!IsWordByte(*p) || IsDigit(*p)) return false;
  while (IsWordByte(*p)) ++p;
  p = SkipBlanks(p);
  return true;
}

std::string_view FormText(const Engine& engine, const FormOperand& operand) {
  const ScriptState& script = engine.script;
  // Looked up at each call, so the variable's current text is used.
  if (operand.source == TermSource::StrVar) return script.strVars[operand.value];
  return std::string_view(script.buffer)
      .substr(static_cast<size_t>(operand.value), static_cast<size_t>(operand.length));
}
