/*
 * Works out how many characters after a placed one must stay with it at a line end. LookAhead
 * gathers the double-byte characters that follow, and the run functions test neighbouring pairs
 * against the two lists.
 */
#include "text/line_break.h"

#include "platform/encoding.h"

namespace {

// "（［｛「『"
constexpr std::string_view kNoLineEnd = "\x81\x69\x81\x6d\x81\x6f\x81\x75\x81\x77";
// "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』"
constexpr std::string_view kNoLineStart =
    "\x81\x41\x81\x42\x81\x43\x81\x44\x81\x45\x81\x48\x81\x49\x81\x4a\x81\x4b\x81\x52\x81\x53"
    "\x81\x54\x81\x55\x81\x58\x81\x5b\x81\x6a\x81\x6e\x81\x70\x81\x76\x81\x78";

}  // namespace

bool ListHasCharacter(std::string_view list, SjisCode code) {
  // Steps by whole pairs, so a match cannot straddle two characters.
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    if (SjisCodeAt(list.data() + i) == code) return true;
  return false;
}

bool InNoLineEnd(SjisCode code) {
  return ListHasCharacter(kNoLineEnd, code);
}

bool InNoLineStart(SjisCode code) {
  return ListHasCharacter(kNoLineStart, code);
}

Lookahead LookAhead(const char* p) {
  Lookahead ahead;
  for (int scanned = 0; scanned < 128 && *p; ++scanned, ++p) {
    const auto b = static_cast<uint8_t>(*p);
    if (IsSjisLeadByte(b)) {
      // A lead byte right before the terminator ends the scan, which keeps the pointer from
      // stepping past the NUL.
      if (!p[1]) break;
      ahead.characters.push_back(SjisCodeAt(p));
      ++p;
      ++scanned;
    } else if ((b == '@' || b == '\\') && ahead.characters.empty()) {
      ahead.explicitWait = true;
    }
  }
  return ahead;
}

int KinsokuRun(const std::vector<SjisCode>& next) {
  size_t k = 0;
  while (k + 2 <= next.size()) {
    if (!InNoLineEnd(next[k]) && !InNoLineStart(next[k + 1])) break;
    ++k;
  }
  return static_cast<int>(k);
}

int ItemKinsokuRun(const std::vector<SjisCode>& next) {
  size_t k = 0;
  while (k + 2 <= next.size()) {
    const size_t start = k;
    if (InNoLineEnd(next[start])) ++k;
    // Tests the same pair as the line above, not the advanced k: an opening bracket followed by a
    // closing one counts 2 in one step, where KinsokuRun counts 1.
    if (InNoLineStart(next[start + 1])) ++k;
    if (k == start) break;
  }
  return static_cast<int>(k);
}
