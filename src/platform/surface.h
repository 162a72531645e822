// Surface: the engine's own picture, laid out like a Windows DIB section.
// Rows are stored bottom-up with each row padded to a multiple of 4 bytes; a 24-bit pixel is
// the three bytes blue, green, red. 8-bit surfaces hold one palette index per pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/memory_charge.h"

// One colour of an 8-bit surface's palette, in the byte order of a DIB colour table.
struct PaletteEntry {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t unused = 0;
};

struct Surface {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 24;
  int stride = 0;  // bytes per row, padded to 4
  std::vector<uint8_t> pixels;
  std::vector<PaletteEntry> palette;  // 256 entries for 8-bit pictures, empty for 24-bit ones
  // A decoded picture's bytes in the picture budget (none for the engine's own surfaces); they
  // are given back when the surface is released or replaced.
  MemoryCharge charge;

  bool Empty() const { return width <= 0 || height <= 0; }
  // Row y counted from the top of the picture.
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(height - 1 - y) * stride; }
  const uint8_t* Row(int y) const {
    return pixels.data() + static_cast<size_t>(height - 1 - y) * stride;
  }
};

int SurfaceStride(int width, int bitsPerPixel);
// A surface of the given size with every byte 0 (black).
Surface MakeSurface(int width, int height, int bitsPerPixel = 24);
// Makes `surface` that: its pixel buffer is kept when it already has the size, so a surface
// made again at each new game (the screen, the background) costs no fresh memory.
void ResetSurface(Surface& surface, int width, int height, int bitsPerPixel = 24);
void FillSurface(Surface& surface, uint32_t rgb);
