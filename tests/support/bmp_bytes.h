// BMP files built in memory for decoder tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpLayout {
  int width = 1;
  int height = 1;  // negative: rows stored top-down
  int bits = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB, written as blue, green, red, 0
  std::string beforePalette;      // bytes between the 40-byte header and the palette (masks)
  std::string pixels;             // the pixel block exactly as stored
};

std::string BmpBytes(const BmpLayout& layout);
// Pixel bytes of 24-bit rows given top row first (blue, green, red order, rows padded).
std::string Rows24(int width, const std::vector<uint32_t>& topDownRgb, bool bottomUp = true);
// A whole 24-bit BMP file of the given width whose pixels (top row first) are `topDownRgb`.
std::string Bmp24(int width, const std::vector<uint32_t>& topDownRgb);
