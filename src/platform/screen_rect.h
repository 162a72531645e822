// Screen rectangles (inclusive edges, as the dirty rectangle keeps them) and the pixel copies
// the compositor and the effects make between screen-sized 24-bit surfaces.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/surface.h"

// Positions far beyond any screen, where nothing is drawn. Positions computed from script
// values are clamped to them, so that sums made with them later cannot overflow.
inline constexpr int kFarOffScreen = 1 << 24;
inline int ClampPosition(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, -kFarOffScreen, kFarOffScreen));
}

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;   // inclusive
  int bottom = 0;  // inclusive

  int Width() const { return Span(left, right); }
  int Height() const { return Span(top, bottom); }

 private:
  static int Span(int from, int to) {
    return static_cast<int>(std::min<int64_t>(int64_t{to} - from + 1, INT_MAX));
  }
};

// The rectangle limited to a surface of the given size; Width() or Height() may then be 0 or less.
ScreenRect ClipToSurface(ScreenRect rect, int width, int height);
// Copies the rectangle (already inside both surfaces) from one 24-bit surface to the same place
// in another.
void CopyRect(const Surface& from, Surface& to, const ScreenRect& rect);
// Copies the area of one surface to (x, y) of another (or the same) surface; the area and its
// destination must lie inside the surfaces. Overlapping moves within one surface are safe.
void MoveRect(const Surface& from, const ScreenRect& area, Surface& to, int x, int y);
// Fills the rectangle (already inside the surface) with one colour 0xRRGGBB.
void FillRect(Surface& surface, const ScreenRect& rect, uint32_t rgb);
