/*
 * Writes a number as two-byte digits, appending to what the string already holds.
 */
#include "script/full_width.h"

namespace {

constexpr char kDigitLead = '\x82';
constexpr uint8_t kZeroTrail = 0x4f;  // "０" is 0x82 0x4f
constexpr char kMinus[] = "\x81\x7c";

}  // namespace

void AppendFullWidthNumber(std::string& out, int32_t value) {
  if (value < 0) out += kMinus;
  // Widened before negating, since -2147483648 has no positive 32-bit counterpart.
  const std::string digits = std::to_string(value < 0 ? -int64_t{value} : int64_t{value});
  for (const char d : digits) {
    out += kDigitLead;
    out += static_cast<char>(kZeroTrail + (d - '0'));
  }
}
