#include "platform/sdl/frame_copy.h"

#include <cstring>

void CopySurfaceToXrgb(const Surface& display, uint8_t* destination, int destinationPitch) {
  for (int y = 0; y < display.height; ++y) {
    const uint8_t* from = display.Row(y);
    uint8_t* to = destination + static_cast<size_t>(y) * destinationPitch;
    for (int x = 0; x < display.width; ++x, from += 3) {
      const uint32_t pixel =
          0xff000000u | uint32_t{from[2]} << 16 | uint32_t{from[1]} << 8 | from[0];
      std::memcpy(to + x * 4, &pixel, 4);
    }
  }
}
