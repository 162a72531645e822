/*
 * Clips, copies, moves and fills rectangles in 24-bit surfaces. The edges are inclusive, and the
 * copies and the fill do no clipping themselves, so a caller clips first and passes on the result
 * even when it is empty.
 */
#include "platform/screen_rect.h"

#include <algorithm>
#include <cstring>

ScreenRect ClipToSurface(ScreenRect rect, int width, int height) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  rect.right = std::min(rect.right, width - 1);
  rect.bottom = std::min(rect.bottom, height - 1);
  return rect;
}

void CopyRect(const Surface& from, Surface& to, const ScreenRect& rect) {
  // A rectangle clipped from left 700 to right 639 has width -60, which would become a huge size_t
  // below.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const size_t bytes = static_cast<size_t>(rect.Width()) * 3;
  for (int y = rect.top; y <= rect.bottom; ++y)
    std::memcpy(to.Row(y) + 3 * rect.left, from.Row(y) + 3 * rect.left, bytes);
}

void MoveRect(const Surface& from, const ScreenRect& area, Surface& to, int x, int y) {
  if (area.Width() <= 0 || area.Height() <= 0) return;
  const size_t bytes = static_cast<size_t>(area.Width()) * 3;
  const int rows = area.Height();
  // Moving down within one surface copies the lowest row first, so no row is read after it
  // was overwritten.
  const bool lowestFirst = &from == &to && y > area.top;
  for (int i = 0; i < rows; ++i) {
    // Three rows moving down are copied in the order 2, 1, 0.
    const int row = lowestFirst ? rows - 1 - i : i;
    // memmove, because a sideways move within one surface overlaps inside the row.
    std::memmove(to.Row(y + row) + 3 * x, from.Row(area.top + row) + 3 * area.left, bytes);
  }
}

void FillRect(Surface& surface, const ScreenRect& rect, uint32_t rgb) {
  const uint8_t b = rgb & 0xff, g = (rgb >> 8) & 0xff, r = (rgb >> 16) & 0xff;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    uint8_t* p = surface.Row(y) + 3 * rect.left;
    for (int x = rect.left; x <= rect.right; ++x, p += 3) {
      p[0] = b;
      p[1] = g;
      p[2] = r;
    }
  }
}
