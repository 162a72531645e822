/*
 * Compresses bytes into a bit stream of literals (a 1 bit and 8 bits) and copies (a 0 bit, an
 * 8-bit window position and a 4-bit length). LzssEncode walks the text, asks Matcher for the
 * longest earlier match and then inserts the positions it passed.
 */
#include "lzss_encode.h"

#include <cstdint>
#include <vector>

#include "bit_writer.h"

namespace {

constexpr int kWindow = 256;
constexpr int kMinCopy = 2;
constexpr int kMaxCopy = 17;
// The decoder's window starts as 239 spaces at positions 0-238; positions 239-255 hold nothing
// defined until written, so matches never reach back into them.
constexpr int kUndefined = kWindow - 239;

struct Match {
  int length = 0;
  int from = 0;
};

class Matcher {
 public:
  // Keeps a reference, so the text must outlive the matcher and stay unchanged.
  explicit Matcher(const std::string& text)
      : text_(text), prev_(text.size(), -1), head_(65536, -1) {}

  // Call in ascending order: Longest relies on chains running from newest to oldest.
  void Insert(int pos) {
    if (pos + 1 >= static_cast<int>(text_.size())) return;
    const int key = Key(pos);
    prev_[pos] = head_[key];
    head_[key] = pos;
  }

  Match Longest(int pos) const {
    Match best;
    const int size = static_cast<int>(text_.size());
    if (pos + kMinCopy > size) return best;
    const int limit = std::min(kMaxCopy, size - pos);
    const int oldest = std::max(kUndefined, pos - kWindow);
    // Keys are exact byte pairs, so a candidate matches at least 2 bytes. A match may run past
    // pos: in "aaaaa" the first byte is a literal and the other four copy from it.
    for (int from = head_[Key(pos)]; from >= oldest; from = prev_[from]) {
      int length = 0;
      while (length < limit && text_[from + length] == text_[pos + length]) ++length;
      if (length > best.length) best = {length, from};
      if (length == limit) break;
    }
    return best;
  }

 private:
  int Key(int pos) const {
    return static_cast<uint8_t>(text_[pos]) << 8 | static_cast<uint8_t>(text_[pos + 1]);
  }

  const std::string& text_;
  std::vector<int> prev_;
  std::vector<int> head_;
};

}  // namespace

std::string LzssEncode(std::string_view data) {
  // The window's initial content followed by the data: text index i sits at window position
  // (239 + i) mod 256.
  std::string text(kUndefined, '\0');
  text.append(239, ' ');
  text.append(data);
  Matcher matcher(text);
  for (int pos = kUndefined; pos < kWindow; ++pos) matcher.Insert(pos);
  BitWriter out;
  const int size = static_cast<int>(text.size());
  for (int pos = kWindow; pos < size;) {
    const Match match = matcher.Longest(pos);
    const int step = match.length >= kMinCopy ? match.length : 1;
    if (step == 1) {
      out.Put(1, 1);
      out.Put(static_cast<uint8_t>(text[pos]), 8);
    } else {
      out.Put(0, 1);
      // A source at text index 256, the first data byte, becomes (239 + 256) & 255 = 239.
      out.Put(static_cast<uint32_t>(239 + match.from) & 255, 8);
      out.Put(static_cast<uint32_t>(match.length - kMinCopy), 4);
    }
    // Positions inside a copy are inserted too, so later matches can start there.
    for (int i = 0; i < step; ++i) matcher.Insert(pos + i);
    pos += step;
  }
  return out.Finish();
}
