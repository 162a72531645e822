/*
 * Builds 24-bit pictures in which each cell's colour area is followed by a mask area of equal
 * width. Alpha values are first turned into a grey mask surface, which can then be joined to the
 * colour like a mask loaded from a file.
 */
#include "graphics/image_mask.h"

#include <algorithm>

namespace {

// Copies a width x height area of `from` (24-bit or 8-bit) at (fromX, 0) into the 24-bit `to`
// at (toX, 0), cut to the source's size.
void CopyArea(const Surface& from, int fromX, Surface& to, int toX, int width) {
  width = std::min(width, from.width - fromX);
  const int height = std::min(from.height, to.height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = from.Row(y);
    uint8_t* out = to.Row(y) + 3 * toX;
    for (int x = 0; x < width; ++x) {
      // A palette entry is copied as three bytes from its blue member, so green and red must
      // follow it directly.
      const uint8_t* colour =
          from.bitsPerPixel == 8 ? &from.palette[in[fromX + x]].blue : in + 3 * (fromX + x);
      std::copy_n(colour, 3, out + 3 * x);
    }
  }
}

}  // namespace

Surface CellsBesideMasks(const Surface& picture, const Surface& mask, int cellCount) {
  // The division drops leftover columns: width 10 with 3 cells gives cells 3 wide and a result 18
  // wide. `cellCount` must not be 0.
  const int cellWidth = picture.width / cellCount;
  Surface result = MakeSurface(2 * cellWidth * cellCount, picture.height);
  for (int k = 0; k < cellCount; ++k) {
    CopyArea(picture, k * cellWidth, result, 2 * k * cellWidth, cellWidth);
    if (k * cellWidth < mask.width)
      CopyArea(mask, k * cellWidth, result, 2 * k * cellWidth + cellWidth, cellWidth);
  }
  return result;
}

Surface MaskFromAlpha(int width, int height, const std::vector<uint8_t>& alpha) {
  Surface mask = MakeSurface(width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = mask.Row(y);
    for (int x = 0; x < width; ++x)
      std::fill_n(row + 3 * x, 3, static_cast<uint8_t>(255 - alpha[y * width + x]));
  }
  return mask;
}
