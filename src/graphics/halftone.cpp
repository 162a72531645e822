/*
 * Resizes a picture by box averaging. The source range behind each target column and row is worked
 * out first; then, for one target row at a time, the source pixels in those ranges are summed per
 * colour byte and divided by their number.
 */
#include "graphics/halftone.h"

#include <cstdint>
#include <vector>

namespace {

// The source span [first, last) of each destination index along one axis.
struct Span {
  int first = 0, last = 0;
};

// Shrinking 5 pixels to 2 gives the ranges 0-2 and 2-5, which meet without gap or overlap.
// Enlarging 2 to 4 gives some empty ranges, which are widened to one pixel, so source pixels
// repeat as 0, 0, 1, 1.
std::vector<Span> Spans(int sourceStart, int sourceLength, int targetLength) {
  std::vector<Span> spans(targetLength);
  for (int i = 0; i < targetLength; ++i) {
    const int first = static_cast<int>(int64_t{i} * sourceLength / targetLength);
    const int last = static_cast<int>(int64_t{i + 1} * sourceLength / targetLength);
    spans[i] = {sourceStart + first, sourceStart + (last > first ? last : first + 1)};
  }
  return spans;
}

}  // namespace

void StretchHalftone(const Surface& from, const ScreenRect& source, Surface& to,
                     const ScreenRect& target) {
  const std::vector<Span> columns = Spans(source.left, source.Width(), target.Width());
  const std::vector<Span> rows = Spans(source.top, source.Height(), target.Height());
  std::vector<uint32_t> sums(3 * static_cast<size_t>(target.Width()));
  for (int j = 0; j < target.Height(); ++j) {
    // The sums are shared by all target rows and must restart at zero for each.
    std::fill(sums.begin(), sums.end(), 0);
    for (int sy = rows[j].first; sy < rows[j].last; ++sy) {
      const uint8_t* row = from.Row(sy);
      for (int i = 0; i < target.Width(); ++i)
        for (int sx = columns[i].first; sx < columns[i].last; ++sx)
          for (int c = 0; c < 3; ++c) sums[3 * i + c] += row[3 * sx + c];
    }
    uint8_t* out = to.Row(target.top + j) + 3 * target.left;
    const uint32_t rowCount = rows[j].last - rows[j].first;
    for (int i = 0; i < target.Width(); ++i) {
      // No range is empty, so the count is at least 1 and the division below cannot be by zero.
      const uint32_t count = rowCount * (columns[i].last - columns[i].first);
      for (int c = 0; c < 3; ++c) out[3 * i + c] = static_cast<uint8_t>(sums[3 * i + c] / count);
    }
  }
}
