// The window's copy of the display Surface (24-bit, bottom-up BGR rows) as top-down rows of
// 32-bit pixels 0xffRRGGBB, the layout renderers take without conversion, and what a new
// picture changed in it. Rows are compared as bytes first, so an unchanged picture costs about
// one memcmp of its pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen_rect.h"
#include "platform/surface.h"

class FrameCopy {
 public:
  // Takes the new picture and returns the smallest rectangle that holds every pixel that
  // changed (the whole picture when its size changed); nothing when the picture is the same.
  std::optional<ScreenRect> Take(const Surface& display);
  // Width() x Height() pixels, rows of Width().
  const uint32_t* Pixels() const { return pixels_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> bytes_;  // the display's rows as last taken, top-down, 3 bytes a pixel
  std::vector<uint32_t> pixels_;
};
