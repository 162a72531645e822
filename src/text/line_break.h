// Japanese line breaking (kinsoku): characters that may not end a line and characters that may
// not begin one, and how many cells the characters after the one just placed force onto the
// next line with it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A double-byte character as its two bytes, first byte high.
using SjisCode = uint16_t;

inline SjisCode SjisCodeAt(const char* p) {
  return static_cast<SjisCode>(static_cast<uint8_t>(p[0]) << 8 | static_cast<uint8_t>(p[1]));
}

bool InNoLineEnd(SjisCode code);
bool InNoLineStart(SjisCode code);
// Whether `list` (Shift-JIS double-byte characters) holds the character.
bool ListHasCharacter(std::string_view list, SjisCode code);

// The characters ahead of a placed character.
struct Lookahead {
  std::vector<SjisCode> characters;  // every double-byte character within 128 bytes
  bool explicitWait = false;         // "@" or "\" comes before the first of them
};
// Scans from `p` (NUL-terminated) at most 128 bytes.
Lookahead LookAhead(const char* p);

// How many further cells must share the line end: the typing rule takes one rule per step
// while either applies; the item rule (selection and button texts) applies both in one step.
int KinsokuRun(const std::vector<SjisCode>& next);
int ItemKinsokuRun(const std::vector<SjisCode>& next);
