// The portable alpha-mask kernel: sixteen bytes at a time with an exact division by 255 in
// 16-bit lanes (the same values as the mul table); each pixel's weight is first spread over its
// three bytes.
#include <algorithm>
#include <cstring>

#include "graphics/blend.h"
#include "graphics/blend_mask_row.h"

namespace {

// Sixteen bytes, and eight 16-bit lanes for their products (compiler vector extensions).
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words8 = uint16_t __attribute__((vector_size(16)));

// t / 255 truncated, exact for t <= 255 * 255: the same value as the mul table.
template <class T>
inline T Div255(T t) {
  return (t + 1 + (t >> 8)) >> 8;
}

// The low or high eight bytes, each widened to 16 bits (interleaved with zero bytes).
inline Words8 LowWords(Bytes16 v) {
  const Bytes16 zero = {};
  return reinterpret_cast<Words8>(
      __builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

inline Words8 HighWords(Bytes16 v) {
  const Bytes16 zero = {};
  return reinterpret_cast<Words8>(__builtin_shufflevector(v, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12,
                                                          28, 13, 29, 14, 30, 15, 31));
}

// dst = mul(src, 255 - w) + mul(dst, w) on eight 16-bit lanes.
inline Words8 Mix(Words8 d, Words8 s, Words8 w) {
  return Div255(s * (255 - w)) + Div255(d * w);
}

// dst = mul(src, 255 - w) + mul(dst, w) for n bytes.
void MixBytes(uint8_t* destination, const uint8_t* colour, const uint8_t* weight, int n) {
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    Bytes16 d, s, w;
    std::memcpy(&d, destination + i, 16);
    std::memcpy(&s, colour + i, 16);
    std::memcpy(&w, weight + i, 16);
    const Bytes16 low = reinterpret_cast<Bytes16>(Mix(LowWords(d), LowWords(s), LowWords(w)));
    const Bytes16 high = reinterpret_cast<Bytes16>(Mix(HighWords(d), HighWords(s), HighWords(w)));
    const Bytes16 mixed = __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20,
                                                  22, 24, 26, 28, 30);
    std::memcpy(destination + i, &mixed, 16);
  }
  for (; i < n; ++i) {
    const int w = weight[i];
    destination[i] =
        static_cast<uint8_t>(Div255(colour[i] * (255 - w)) + Div255(destination[i] * w));
  }
}

// Blends a row in blocks whose per-byte weights (255 - opacity) come from weightOf(mask value).
template <class WeightOf>
void MixInBlocks(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                 WeightOf weightOf) {
  constexpr int kBlock = 256;
  uint8_t weights[3 * kBlock + 1];  // one spare byte for the last four-byte store
  for (int start = 0; start < width; start += kBlock) {
    const int count = std::min(kBlock, width - start);
    const uint8_t* maskPixel = mask + start;
    for (int i = 0; i < count; ++i) {
      // The weight in three bytes with one store; the fourth byte is overwritten next.
      const uint32_t spread = weightOf(maskPixel[i]) * 0x010101u;
      std::memcpy(weights + 3 * i, &spread, 4);
    }
    MixBytes(destination + 3 * start, colour + 3 * start, weights, 3 * count);
  }
}

}  // namespace

void MixMaskRowPortable(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                        int alpha) {
  if (alpha == kAlphaNotSet) {
    MixInBlocks(destination, colour, mask, width, [](uint8_t m) { return m; });
    return;
  }
  const auto& byAlpha = kMulTable.values[alpha];  // mul(x, alpha) for every x
  MixInBlocks(destination, colour, mask, width,
              [&byAlpha](uint8_t m) { return static_cast<uint8_t>(255 - byAlpha[255 - m]); });
}
