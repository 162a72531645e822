// SPB, the engine's own lossless picture format (".spb" files, archive entries of type 1).
// Bits are read most significant first. Header: 16-bit width, 16-bit height. Then the blue,
// green and red planes back to back, each in boustrophedon order (row 0 left to right, row 1
// right to left, …): an 8-bit first value, then groups of four pixels, each led by a 3-bit code
// k giving the bit width n of its four values (k 0: n 0; k 1-6: n k + 2; k 7: one more bit b,
// n 1 + b). An n-bit value m changes the current value by +(m + 1) / 2 when odd, by -m / 2 when
// even; n = 8 sets it. Every plane has at least one group, and the last group's values past the
// picture are read but not stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

// The pixel order of a plane.
struct SpbScan {
  int width, height;
  int x = 0, y = 0;

  bool Done() const { return y >= height; }
  void Next() {
    const bool leftToRight = (y & 1) == 0;
    if (leftToRight ? ++x < width : --x >= 0) return;
    x = leftToRight ? width - 1 : 0;
    ++y;
  }
};

// Number of groups that follow the first value of a plane of `pixels` pixels.
inline uint64_t SpbGroupCount(uint64_t pixels) {
  return pixels <= 1 ? 1 : (pixels - 1 + 3) / 4;
}

// The decoded 24-bit picture (empty for a zero width or height). Reading past the end of the
// stream yields one bits; nothing when the stream is too short to hold the picture it declares
// even at the smallest coding (3 bits per group), so that a lying header cannot make a huge
// picture out of a few bytes; `failure`, when given, then says so.
std::optional<Surface> SpbDecode(std::string_view stream, std::string* failure = nullptr);
