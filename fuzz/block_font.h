// A font for the fuzz targets that draw text: it fills each character's cell, so the layout is
// exercised without a font file.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/font.h"

class BlockFont : public FontRenderer {
 public:
  void Draw(Surface& target, int x, int y, std::string_view, const FontRequest& font) override {
    for (int j = 0; j < font.height; ++j)
      for (int i = 0; i < 2 * font.width; ++i) {
        const int px = x + i, py = y + j;
        if (px < 0 || py < 0 || px >= target.width || py >= target.height) continue;
        uint8_t* p = target.Row(py) + 3 * px;
        p[0] = p[1] = p[2] = 255;
      }
  }
};
