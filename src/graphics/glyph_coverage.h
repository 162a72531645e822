// Smoothed glyphs: a character drawn white on black at three times its size is reduced to one
// coverage value per pixel of its cell, and the coverage lays a colour over a pixel. Text output,
// text sprites and the number gauges draw their characters this way.
#pragma once

#include <algorithm>
#include <cstdint>

#include "graphics/blend.h"
#include "platform/surface.h"

// Coverage of cell pixel (i, j): the 1 2 1 / 2 4 2 / 1 2 1 weighted sum of the 3 x 3 block of
// glyph pixels (first colour byte), divided by 16. The block must lie inside the glyph.
inline uint8_t SmoothedCoverage(const Surface& glyph, int i, int j) {
  static constexpr int kWeights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
  int sum = 0;
  for (int dy = 0; dy < 3; ++dy) {
    const uint8_t* row = glyph.Row(3 * j + dy) + 9 * i;
    for (int dx = 0; dx < 3; ++dx) sum += kWeights[dy][dx] * row[3 * dx];
  }
  return static_cast<uint8_t>(sum >> 4);
}

// The colour (blue, green, red) laid over the pixel with coverage c.
inline void LayCoverage(uint8_t* pixel, const uint8_t colour[3], uint8_t c) {
  for (int k = 0; k < 3; ++k)
    pixel[k] = static_cast<uint8_t>(std::min(255, mul(pixel[k], 255 - c) + mul(colour[k], c)));
}

// The blue, green, red bytes of 0xRRGGBB.
struct ColourBytes {
  uint8_t bgr[3];
  explicit ColourBytes(uint32_t rgb)
      : bgr{static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb >> 16)} {}
};
