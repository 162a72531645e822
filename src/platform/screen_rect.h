// Screen rectangles (inclusive edges, as the dirty rectangle keeps them) and the pixel copies
// the compositor and the effects make between screen-sized 24-bit surfaces.
#pragma once

#include "platform/surface.h"

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;   // inclusive
  int bottom = 0;  // inclusive

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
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
