// Operand readers: they read at the script cursor, advance it past what they consumed, and
// report malformed operands through ErrorBox.
#pragma once

#include <string>

struct Engine;

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Skips blanks; returns the byte reached.
char SkipSpaces(Engine& engine);
// Skips blanks, reads a word (letters, "_", digits after the first byte) in lower case, skips
// blanks; returns the byte reached. The word may be empty.
char ReadToken(Engine& engine, std::string& word);
