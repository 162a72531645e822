#include "platform/sdl/frame_copy.h"

#include <algorithm>

std::optional<ScreenRect> CopyChangedPixels(const Surface& display, uint32_t* pixels) {
  std::optional<ScreenRect> changed;
  for (int y = 0; y < display.height; ++y) {
    const uint8_t* from = display.Row(y);
    uint32_t* to = pixels + static_cast<size_t>(y) * display.width;
    int first = -1, last = -1;
    for (int x = 0; x < display.width; ++x, from += 3) {
      const uint32_t pixel =
          0xff000000u | uint32_t{from[2]} << 16 | uint32_t{from[1]} << 8 | from[0];
      if (to[x] == pixel) continue;
      to[x] = pixel;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    if (!changed) {
      changed = ScreenRect{first, y, last, y};
      continue;
    }
    changed->left = std::min(changed->left, first);
    changed->right = std::max(changed->right, last);
    changed->bottom = y;
  }
  return changed;
}
