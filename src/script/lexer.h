// Operand readers: they read at the script cursor, advance it past what they consumed (and the
// blanks after it), and report malformed operands through ErrorBox. Strings are Shift-JIS.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine.h"
#include "script/operand_cache.h"
#include "script/script_state.h"

inline constexpr std::string_view kSyntaxErrorCaption = "構文エラー";
inline constexpr std::string_view kErrorCaption = "エラー";

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The bytes between statements, as a table: the executor tests one after every command.
inline constexpr std::array<bool, 256> kStatementSeparators = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', ':', '~'}) table[static_cast<uint8_t>(c)] = true;
  return table;
}();

inline bool IsStatementSeparator(char c) {
  return kStatementSeparators[static_cast<uint8_t>(c)];
}

// The first byte at or after `p` that does not separate statements.
inline const char* SkipStatementSeparators(const char* p) {
  while (IsStatementSeparator(*p)) ++p;
  return p;
}

// Skips blanks; returns the byte reached. Every operand reader calls it, so it is inline.
inline char SkipSpaces(Engine& engine) {
  ScriptState& script = engine.script;
  const char* text = script.buffer.c_str();
  int cursor = script.cursor;
  while (IsBlank(text[cursor])) ++cursor;
  script.cursor = cursor;
  return text[cursor];
}

// Skips blanks and line feeds; returns the byte reached.
char SkipSpacesAndNewlines(Engine& engine);
// Reports the missing comma.
[[noreturn]] void CommaMissing(Engine& engine);
// Requires a "," (blanks around it allowed); returns the first significant byte after it.
// Inline like SkipSpaces: most commands read a comma.
inline char ExpectComma(Engine& engine) {
  if (SkipSpaces(engine) != ',') CommaMissing(engine);
  ++engine.script.cursor;
  return SkipSpaces(engine);
}
// Skips blanks, reads a word (letters, "_", digits after the first byte) in lower case, skips
// blanks; returns the byte reached. The word may be empty.
char ReadToken(Engine& engine, std::string& word);
// One numeric term: a literal, %n, ?n[...] or a numeric alias.
int32_t ReadVarIndex(Engine& engine);
// The same without the operand cache, saying what the term was made of (`number` receives the
// variable number of a NumVar). The expression reader remembers whole expressions instead.
int32_t ReadTermUncached(Engine& engine, TermSource& source, int32_t& number);
// The value of a remembered term: a literal's value or the variable's current value. Inline:
// remembered operands and compiled statements read every term through it.
inline int32_t CachedTermValue(const Engine& engine, TermSource source, int32_t value) {
  return source == TermSource::NumVar ? engine.script.numVars[value] : value;
}
// A whole expression.
int32_t ReadNumber(Engine& engine);
// Whether the expression reader takes the byte at `p` as an operator or parenthesis (else,
// after an operand, the expression ends there; where an operand is expected, a term is read).
bool ContinuesExpression(const char* p);
// One string operand: a literal, $n, a string alias or a file/label-log conditional. Returns
// the byte reached.
char ReadString(Engine& engine, std::string& out);
// A label operand (*name, or a string beginning with "*"); `name` receives it without "*".
// Returns the byte reached.
char ReadLabel(Engine& engine, std::string& name);
// The six hexadecimal digits at `hex` (just after a "#") as 0xRRGGBB. The caller steps over
// the "#" and the digits.
uint32_t ParseColour(Engine& engine, const char* hex);
// C atoi of the text, with values beyond 32 bits clamped to the nearest limit.
int32_t AtoiValue(std::string_view text);
// A decimal number inside a string at `position` (no sign, no blanks); advances `position`.
int32_t ReadDigits(Engine& engine, const char*& position);
