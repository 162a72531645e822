// Pieces shared by the drawing kernels: reading a source pixel of a 24-bit or 8-bit palette
// picture, the transparent key of the key modes, and the alpha a kernel works with.
#pragma once

#include <cstdint>

#include "graphics/sprite_slot.h"
#include "platform/surface.h"

namespace blend {

// A pixel's identity for key comparison: the palette index of 8-bit pictures, blue | green << 8
// | red << 16 of 24-bit ones.
inline uint32_t RawPixel(const Surface& surface, const uint8_t* row, int x) {
  if (surface.bitsPerPixel == 8) return row[x];
  const uint8_t* p = row + 3 * x;
  return p[0] | p[1] << 8 | p[2] << 16;
}

// The blue, green, red bytes of a source pixel (through the palette for 8-bit pictures).
inline const uint8_t* Colour(const Surface& surface, const uint8_t* row, int x) {
  if (surface.bitsPerPixel == 8) return &surface.palette[row[x]].blue;
  return row + 3 * x;
}

// Pictures the kernels draw: 24-bit, or 8-bit with a full palette.
inline bool Drawable(const Surface& surface) {
  if (surface.pixels.empty()) return false;
  if (surface.bitsPerPixel == 24) return true;
  return surface.bitsPerPixel == 8 && surface.palette.size() == 256;
}

// Never equal to a RawPixel.
inline constexpr uint32_t kNoKey = 0xFFFFFFFF;

// The transparent pixel of the key modes. Modes TopLeftKey and TopRightKey take the top row's
// pixel at column `leftX` or `rightX`; GivenKey takes the slot's key colour or index.
inline uint32_t KeyOf(const SpriteSlot& slot, int leftX, int rightX) {
  const Surface& surface = slot.surface;
  switch (slot.transparencyMode) {
    case TransparencyMode::TopLeftKey:
      return RawPixel(surface, surface.Row(0), leftX);
    case TransparencyMode::TopRightKey:
      return RawPixel(surface, surface.Row(0), rightX);
    case TransparencyMode::GivenKey:
      if (surface.bitsPerPixel == 8)
        return slot.keyIndex >= 0 && slot.keyIndex < 256 ? static_cast<uint32_t>(slot.keyIndex)
                                                         : kNoKey;
      if ((slot.keyRed | slot.keyGreen | slot.keyBlue) & ~0xff) return kNoKey;
      return slot.keyBlue | slot.keyGreen << 8 | slot.keyRed << 16;
    default:
      return kNoKey;
  }
}

// Sprite commands store alpha unchecked; the kernels draw values outside 0-255 as the nearest
// limit instead of reading outside the multiplication table.
inline int EffectiveAlpha(int alpha) {
  if (alpha == kAlphaNotSet) return kAlphaNotSet;
  return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

}  // namespace blend
