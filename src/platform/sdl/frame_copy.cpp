/*
 * Compares each new picture with the bytes kept from the last one, converts only the changed span
 * of each row, and joins the spans into one rectangle. Kept bytes and converted pixels are updated
 * together, so they describe the same picture.
 */
#include "platform/sdl/frame_copy.h"

#include <algorithm>
#include <cstring>
#include <iterator>

std::optional<ScreenRect> FrameCopy::Take(const Surface& display) {
  const bool resized = display.width != width_ || display.height != height_;
  // The fresh buffers hold zeros rather than an earlier picture, so no row is compared and all of
  // them count as changed.
  if (resized) {
    width_ = display.width;
    height_ = display.height;
    bytes_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  }
  const size_t rowBytes = static_cast<size_t>(width_) * 3;
  std::optional<ScreenRect> changed;
  for (int y = 0; y < height_; ++y) {
    const uint8_t* from = display.Row(y);
    uint8_t* kept = bytes_.data() + y * rowBytes;
    if (!resized && std::memcmp(from, kept, rowBytes) == 0) continue;
    int first = 0, last = width_ - 1;
    if (!resized) {
      // Dividing a byte offset by 3 gives its pixel: a first difference at byte 7 lies in pixel 2.
      first = static_cast<int>(std::mismatch(from, from + rowBytes, kept).first - from) / 3;
      const auto back = std::mismatch(std::make_reverse_iterator(from + rowBytes),
                                      std::make_reverse_iterator(from),
                                      std::make_reverse_iterator(kept + rowBytes));
      last = static_cast<int>(std::make_reverse_iterator(from) - back.first - 1) / 3;
    }
    std::memcpy(kept + first * 3, from + first * 3, static_cast<size_t>(last - first + 1) * 3);
    uint32_t* to = pixels_.data() + static_cast<size_t>(y) * width_;
    for (int x = first; x <= last; ++x) {
      const uint8_t* p = from + x * 3;
      to[x] = 0xff000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
    if (!changed) {
      changed = ScreenRect{first, y, last, y};
      continue;
    }
    changed->left = std::min(changed->left, first);
    changed->right = std::max(changed->right, last);
    // Rows are visited from the top down, so the newest is the lowest and the top edge stays as
    // first set.
    changed->bottom = y;
  }
  return changed;
}
