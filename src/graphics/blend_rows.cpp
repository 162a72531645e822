#include "graphics/blend_rows.h"

#include <algorithm>

#include "graphics/blend.h"

namespace {

template <class Rule>
void ForEachMaskedPixel(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                        Rule rule) {
  for (int i = 0; i < 3 * width; i += 3)
    for (int c = 0; c < 3; ++c)
      destination[i + c] = rule(destination[i + c], colour[i + c], mask[i]);
}

}  // namespace

void BlendMaskedRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                    int alpha, bool text) {
  if (text && alpha == kAlphaNotSet) {
    ForEachMaskedPixel(destination, colour, mask, width, [](int dst, int src, int m) {
      return static_cast<uint8_t>(std::min(255, mul(dst, m) + src));
    });
  } else if (text) {
    ForEachMaskedPixel(destination, colour, mask, width, [alpha](int dst, int src, int m) {
      return static_cast<uint8_t>(std::min(255, mul(dst, m) + mul(src, alpha)));
    });
  } else if (alpha == kAlphaNotSet) {
    ForEachMaskedPixel(destination, colour, mask, width, [](int dst, int src, int m) {
      return static_cast<uint8_t>(mul(src, 255 - m) + mul(dst, m));
    });
  } else {
    ForEachMaskedPixel(destination, colour, mask, width, [alpha](int dst, int src, int m) {
      const int opacity = mul(255 - m, alpha);
      return static_cast<uint8_t>(mul(src, opacity) + mul(dst, 255 - opacity));
    });
  }
}
