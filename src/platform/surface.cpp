#include "platform/surface.h"

#include <algorithm>

int SurfaceStride(int width, int bitsPerPixel) {
  return (width * bitsPerPixel / 8 + 3) & ~3;
}

Surface MakeSurface(int width, int height, int bitsPerPixel) {
  Surface surface;
  ResetSurface(surface, width, height, bitsPerPixel);
  return surface;
}

void ResetSurface(Surface& surface, int width, int height, int bitsPerPixel) {
  surface.width = width;
  surface.height = height;
  surface.bitsPerPixel = bitsPerPixel;
  surface.stride = SurfaceStride(width, bitsPerPixel);
  surface.palette.clear();
  const size_t bytes = static_cast<size_t>(surface.stride) * height;
  if (surface.pixels.size() == bytes)
    std::fill(surface.pixels.begin(), surface.pixels.end(), uint8_t{0});
  else
    surface.pixels = std::vector<uint8_t>(bytes, 0);
}

void FillSurface(Surface& surface, uint32_t rgb) {
  const uint8_t b = rgb & 0xff, g = (rgb >> 8) & 0xff, r = (rgb >> 16) & 0xff;
  // One byte for every channel (black, white, greys, any 8-bit index) fills whole rows at once:
  // the screen is cleared this way at every start of a run.
  const bool oneByte = surface.bitsPerPixel == 8 || (b == g && g == r);
  const size_t rowBytes = static_cast<size_t>(surface.width) * (surface.bitsPerPixel == 8 ? 1 : 3);
  for (int y = 0; y < surface.height; ++y) {
    uint8_t* row = surface.Row(y);
    if (oneByte) {
      std::fill_n(row, rowBytes, b);
      continue;
    }
    for (int x = 0; x < surface.width; ++x) {
      row[3 * x] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
    }
  }
}
