// Shift-JIS (code page 932) <-> UTF-8. The script and everything the engine keeps are
// Shift-JIS bytes; everything shown to the operating system (window title, message boxes,
// stderr, file names on disk) is UTF-8. Bytes that do not convert become "?".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);

// Is the text plausibly Japanese saved as UTF-8: valid UTF-8 whose multi-byte characters
// include kana, kanji or full-width forms. Shift-JIS Japanese is almost never valid UTF-8.
bool LooksLikeUtf8Japanese(std::string_view text);

// ASCII letters lowered or raised; every other byte is kept.
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

// True for the first byte of a two-byte Shift-JIS character.
inline bool IsSjisLeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}
