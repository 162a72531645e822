// The AVX2 alpha-mask kernel: thirty-two pixels (96 bytes, three vectors) per step, and the row's
// last pixels through one step on a copy. Every mul(x, y) = x * y / 255 (truncated) is the high
// byte of the unsigned high half of (256 x + 1) * (257 y), exact for all bytes x and y: that
// product over 2^24 is x y / 255 less at most 255 / 65536, plus 257 y / 2^24, which makes up the
// loss and stays below the 1 / 255 that separates x y / 255 from the next whole number. So each
// sixteen products cost one multiply, the even and odd bytes of a vector lie in 16-bit lanes
// without unpacking, and a pixel's weight is spread over its three bytes as 257 w by one byte
// shuffle per vector.
#include "graphics/blend_mask_row.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <array>
#include <cstring>

#include "graphics/sprite_slot.h"

namespace {

constexpr int kPixelsPerStep = 32;

// Vector k of a step holds bytes 32 k to 32 k + 31 of its 96; its lanes read the weights from a
// window of sixteen pixels: pixels 0-15 for both lanes of vector 0, 0-15 and 16-31 for vector 1,
// 16-31 for both lanes of vector 2.
constexpr int WindowBase(int vector, int lane) {
  return vector == 0 || (vector == 1 && lane == 0) ? 0 : 16;
}

// Both bytes of 16-bit lane t of a vector's lane take the weight of the pixel of its even (or
// odd) byte.
struct SpreadIndices {
  alignas(32) std::array<std::array<int8_t, 32>, 3> even;
  alignas(32) std::array<std::array<int8_t, 32>, 3> odd;
};

constexpr SpreadIndices MakeSpreadIndices() {
  SpreadIndices indices{};
  for (int vector = 0; vector < 3; ++vector)
    for (int lane = 0; lane < 2; ++lane)
      for (int t = 0; t < 8; ++t) {
        const int byte = 32 * vector + 16 * lane + 2 * t;
        const int base = WindowBase(vector, lane);
        const auto even = static_cast<int8_t>(byte / 3 - base);
        const auto odd = static_cast<int8_t>((byte + 1) / 3 - base);
        for (int half = 0; half < 2; ++half) {
          indices.even[vector][16 * lane + 2 * t + half] = even;
          indices.odd[vector][16 * lane + 2 * t + half] = odd;
        }
      }
  return indices;
}

constexpr SpreadIndices kSpread = MakeSpreadIndices();

struct Constants {
  __m256i ones, lowOne, highBytes;  // highBytes: the odd bytes, the high byte of each 16-bit lane
};

__attribute__((target("avx2"))) inline Constants MakeConstants() {
  return {_mm256_set1_epi8(-1), _mm256_set1_epi16(1),
          _mm256_set1_epi16(static_cast<short>(0xff00))};
}

// 256 x + 1 for the even and the odd bytes x of a vector.
__attribute__((target("avx2"))) inline __m256i EvenTimes256Plus1(__m256i x, const Constants& c) {
  return _mm256_or_si256(_mm256_slli_epi16(x, 8), c.lowOne);
}

__attribute__((target("avx2"))) inline __m256i OddTimes256Plus1(__m256i x, const Constants& c) {
  return _mm256_or_si256(_mm256_and_si256(x, c.highBytes), c.lowOne);
}

// Bytes whose even results stand in the high bytes of `even` and odd ones in those of `odd`.
__attribute__((target("avx2"))) inline __m256i Interleave(__m256i even, __m256i odd,
                                                          const Constants& c) {
  return _mm256_blendv_epi8(_mm256_srli_epi16(even, 8), odd, c.highBytes);
}

// The destination's weight 255 - op of each of 32 pixels.
template <bool kWithAlpha>
__attribute__((target("avx2"))) inline __m256i Weights(__m256i mask, __m256i alpha257,
                                                       const Constants& c) {
  if constexpr (!kWithAlpha) {
    return mask;
  } else {
    const __m256i inverse = _mm256_xor_si256(mask, c.ones);
    const __m256i even = _mm256_mulhi_epu16(EvenTimes256Plus1(inverse, c), alpha257);
    const __m256i odd = _mm256_mulhi_epu16(OddTimes256Plus1(inverse, c), alpha257);
    return _mm256_xor_si256(Interleave(even, odd, c), c.ones);
  }
}

__attribute__((target("avx2"))) inline __m256i Indices(const std::array<int8_t, 32>& table) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data()));
}

// Vector k (32 bytes) of a step, with its weights window.
template <int k>
__attribute__((target("avx2"))) inline void MixVector(uint8_t* destination, const uint8_t* colour,
                                                      __m256i window, const Constants& c) {
  auto* target = reinterpret_cast<__m256i*>(destination + 32 * k);
  const __m256i d = _mm256_loadu_si256(target);
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour + 32 * k));
  const __m256i weightEven = _mm256_shuffle_epi8(window, Indices(kSpread.even[k]));
  const __m256i weightOdd = _mm256_shuffle_epi8(window, Indices(kSpread.odd[k]));
  // 257 (255 - w) = 65535 - 257 w: the opacity's lanes are the weight's, inverted.
  const __m256i opacityEven = _mm256_xor_si256(weightEven, c.ones);
  const __m256i opacityOdd = _mm256_xor_si256(weightOdd, c.ones);
  const __m256i even = _mm256_add_epi8(_mm256_mulhi_epu16(EvenTimes256Plus1(s, c), opacityEven),
                                       _mm256_mulhi_epu16(EvenTimes256Plus1(d, c), weightEven));
  const __m256i odd = _mm256_add_epi8(_mm256_mulhi_epu16(OddTimes256Plus1(s, c), opacityOdd),
                                      _mm256_mulhi_epu16(OddTimes256Plus1(d, c), weightOdd));
  _mm256_storeu_si256(target, Interleave(even, odd, c));
}

template <bool kWithAlpha>
__attribute__((target("avx2"))) inline void MixStep(uint8_t* destination, const uint8_t* colour,
                                                    const uint8_t* mask, __m256i alpha257,
                                                    const Constants& c) {
  const __m256i weights =
      Weights<kWithAlpha>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask)), alpha257, c);
  MixVector<0>(destination, colour, _mm256_permute2x128_si256(weights, weights, 0x00), c);
  MixVector<1>(destination, colour, weights, c);
  MixVector<2>(destination, colour, _mm256_permute2x128_si256(weights, weights, 0x11), c);
}

template <bool kWithAlpha>
__attribute__((target("avx2"))) void MixRow(uint8_t* destination, const uint8_t* colour,
                                            const uint8_t* mask, int width, int alpha) {
  const Constants c = MakeConstants();
  const __m256i alpha257 = _mm256_set1_epi16(static_cast<short>(kWithAlpha ? 257 * alpha : 0));
  int x = 0;
  for (; x + kPixelsPerStep <= width; x += kPixelsPerStep)
    MixStep<kWithAlpha>(destination + 3 * x, colour + 3 * x, mask + x, alpha257, c);
  const int rest = width - x;
  if (rest <= 0) return;
  // The last pixels through one step on copies; transparent mask bytes pad the copy.
  alignas(32) uint8_t d[3 * kPixelsPerStep] = {}, s[3 * kPixelsPerStep] = {}, m[kPixelsPerStep];
  std::memset(m, 255, sizeof m);
  std::memcpy(d, destination + 3 * x, 3 * rest);
  std::memcpy(s, colour + 3 * x, 3 * rest);
  std::memcpy(m, mask + x, rest);
  MixStep<kWithAlpha>(d, s, m, alpha257, c);
  std::memcpy(destination + 3 * x, d, 3 * rest);
}

void MixRowAvx2(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                int alpha) {
  if (alpha == kAlphaNotSet)
    MixRow<false>(destination, colour, mask, width, alpha);
  else
    MixRow<true>(destination, colour, mask, width, alpha);
}

}  // namespace

MaskRowKernel MixMaskRowAvx2() {
  return __builtin_cpu_supports("avx2") ? MixRowAvx2 : nullptr;
}

#else

MaskRowKernel MixMaskRowAvx2() {
  return nullptr;
}

#endif
