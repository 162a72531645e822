/*
 * Parses the decimal numbers and six-digit hex colours that are written inside text lines.
 */
#include "text/text_digits.h"

#include <cctype>

int ReadTextDigits(const char*& p) {
  int n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p++ - '0');
  return n;
}

uint32_t ReadTextColour(Engine& engine, const char* hex) {
  (void)engine;
  uint32_t colour = 0;
  for (int i = 0; i < 6 && hex[i]; ++i) {
    const int c = std::tolower(static_cast<unsigned char>(hex[i]));
    // A character that is no hex digit counts as 0 but keeps its place: "12g456" gives 0x120456.
    colour = colour << 4 | (std::isdigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0);
  }
  return colour;
}
