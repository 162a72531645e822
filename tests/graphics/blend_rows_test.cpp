// The vectorised alpha-mask row blender gives exactly the mul-table formulas for every source,
// destination and mask byte, including the row tails shorter than a vector.
#include "graphics/blend_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/blend.h"

namespace {

// One row of 256 pixels: colour x, the mask m beside it, over destination d.
void CheckRow(int m, int d, int alpha, int width) {
  std::vector<uint8_t> colour(3 * width), mask(3 * width), destination(3 * width, d);
  for (int x = 0; x < width; ++x)
    for (int c = 0; c < 3; ++c) {
      colour[3 * x + c] = static_cast<uint8_t>(x + c);
      mask[3 * x + c] = static_cast<uint8_t>(c == 0 ? m : 255 - m);  // only blue counts
    }
  BlendMaskedRow(destination.data(), colour.data(), mask.data(), width, alpha, false);
  for (int i = 0; i < 3 * width; ++i) {
    const int s = colour[i];
    int expected;
    if (alpha == kAlphaNotSet) {
      expected = mul(s, 255 - m) + mul(d, m);
    } else {
      const int opacity = mul(255 - m, alpha);
      expected = mul(s, opacity) + mul(d, 255 - opacity);
    }
    ASSERT_EQ(destination[i], expected)
        << "s " << s << " d " << d << " m " << m << " alpha " << alpha << " width " << width;
  }
}

TEST(BlendRowsTest, EveryByteTripleWithoutAlpha) {
  for (int m = 0; m < 256; ++m)
    for (int d = 0; d < 256; ++d) CheckRow(m, d, kAlphaNotSet, 256);
}

TEST(BlendRowsTest, AlphaLevelsAndShortRows) {
  for (int alpha : {0, 1, 77, 128, 254, 255})
    for (int m = 0; m < 256; ++m)
      for (int d : {0, 1, 100, 254, 255}) CheckRow(m, d, alpha, 256);
  for (int width = 1; width < 20; ++width) CheckRow(100, 37, kAlphaNotSet, width);
}

}  // namespace
