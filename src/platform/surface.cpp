/*
 * Builds and fills zeroed, bottom-up pixel buffers whose rows all have the length SurfaceStride
 * computes.
 */
#include "platform/surface.h"

int SurfaceStride(int width, int bitsPerPixel) {
  // Five 24-bit pixels take 15 bytes, and (15 + 3) & ~3 makes 16.
  return (width * bitsPerPixel / 8 + 3) & ~3;
}

Surface MakeSurface(int width, int height, int bitsPerPixel) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  surface.bitsPerPixel = bitsPerPixel;
  surface.stride = SurfaceStride(width, bitsPerPixel);
  surface.pixels.assign(static_cast<size_t>(surface.stride) * height, 0);
  return surface;
}

void FillSurface(Surface& surface, uint32_t rgb) {
  const uint8_t b = rgb & 0xff, g = (rgb >> 8) & 0xff, r = (rgb >> 16) & 0xff;
  for (int y = 0; y < surface.height; ++y) {
    uint8_t* row = surface.Row(y);
    if (surface.bitsPerPixel == 8) {
      // An 8-bit surface takes the low byte of `rgb` as its palette index.
      for (int x = 0; x < surface.width; ++x) row[x] = b;
      continue;
    }
    for (int x = 0; x < surface.width; ++x) {
      row[3 * x] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
    }
  }
}
