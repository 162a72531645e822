// The drawing kernels: every SpriteSlot reaches a 24-bit destination through one of them. They
// honour the slot's transparency mode and alpha and do every "x * y / 255" through one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "graphics/sprite_slot.h"
#include "platform/surface.h"

// mul(a, b) = a * b / 255, truncated, for a and b in 0-255.
struct MulTable {
  std::array<std::array<uint8_t, 256>, 256> values;
};
extern const MulTable kMulTable;

inline uint8_t mul(int a, int b) {
  return kMulTable.values[static_cast<uint8_t>(a)][static_cast<uint8_t>(b)];
}

// A rectangle of destination pixels, edges inclusive.
struct ClipRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Draws the slot's current cell with its top-left corner at (x, y). The clip rectangle (or the
// whole destination when none) is limited to the screen size. A current cell beyond the last
// is set to the last one.
void BlitSlot(SpriteSlot& source, Surface& destination, const std::optional<ClipRect>& clip, int x,
              int y, int screenWidth, int screenHeight);

// Draws the slot's current cell scaled (percent) and rotated (degrees) about the centre
// (cx, cy) of the destination slot's picture. Alpha must be set (0-255).
void BlitSlotScaled(const SpriteSlot& source, SpriteSlot& destination, int cx, int cy, int xScale,
                    int yScale, int rotation);

// Draws the slot's current cell through the matrix (a b; c d), in thousandths, about the centre
// (cx, cy) of the destination slot's picture. Alpha must be set (0-255).
void BlitSlotMatrix(const SpriteSlot& source, SpriteSlot& destination, int cx, int cy, int a, int b,
                    int c, int d);
