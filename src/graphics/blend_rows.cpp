// The row blenders of mode AlphaMask: the mixing rule goes to the fastest mask kernel this
// processor runs (chosen once); the additive text-sprite rules stay on the table.
#include "graphics/blend_rows.h"

#include <algorithm>

#include "graphics/blend.h"
#include "graphics/blend_mask_row.h"

namespace {

template <class Rule>
void ForEachMaskedByte(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                       Rule rule) {
  for (int i = 0; i < 3 * width; i += 3)
    for (int c = 0; c < 3; ++c)
      destination[i + c] = rule(destination[i + c], colour[i + c], mask[i]);
}

MaskRowKernel FastestMaskRowKernel() {
  const MaskRowKernel avx2 = MixMaskRowAvx2();
  return avx2 ? avx2 : MixMaskRowPortable;
}

}  // namespace

void MixMaskedRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                  int alpha) {
  static const MaskRowKernel mixMaskRow = FastestMaskRowKernel();
  mixMaskRow(destination, colour, mask, width, alpha);
}

void AddTextRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                int alpha) {
  if (alpha == kAlphaNotSet) {
    ForEachMaskedByte(destination, colour, mask, width, [](int dst, int src, int m) {
      return static_cast<uint8_t>(std::min(255, mul(dst, m) + src));
    });
  } else {
    ForEachMaskedByte(destination, colour, mask, width, [alpha](int dst, int src, int m) {
      return static_cast<uint8_t>(std::min(255, mul(dst, m) + mul(src, alpha)));
    });
  }
}
