// The AVX2 alpha-mask kernel: thirty-two pixels (96 bytes, three vectors) per step. Each pixel's
// mask byte is spread over its three bytes by one byte shuffle per vector, and every x / 255 is
// the exact (x * 0x8081) >> 23 of one high multiply and one shift (exact for x <= 65535, so
// the same values as the mul table).
#include "graphics/blend_mask_row.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <array>

#include "graphics/sprite_slot.h"

namespace {

constexpr int kPixelsPerStep = 32;

// A step covers six 16-byte lanes; lane j starts at byte 16 j, which is byte j % 3 of its first
// pixel. Its mask bytes are read from the 16 bytes starting at that pixel's blue byte.
constexpr int WindowStart(int lane) {
  return 16 * lane - lane % 3;
}

// Byte i of lane j takes the blue byte of its pixel: 3 * ((j % 3 + i) / 3) in the lane's window.
// Vector k holds lanes 2k and 2k + 1.
struct SpreadIndices {
  alignas(32) std::array<std::array<int8_t, 32>, 3> vector;
};

constexpr SpreadIndices MakeSpreadIndices() {
  SpreadIndices indices{};
  for (int lane = 0; lane < 6; ++lane)
    for (int i = 0; i < 16; ++i)
      indices.vector[lane / 2][16 * (lane % 2) + i] = static_cast<int8_t>(3 * ((lane % 3 + i) / 3));
  return indices;
}

constexpr SpreadIndices kSpread = MakeSpreadIndices();

__attribute__((target("avx2"))) inline __m256i Div255(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// mul(src, op) + mul(dst, 255 - op) on sixteen 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Mix(__m256i d, __m256i s, __m256i op) {
  const __m256i full = _mm256_set1_epi16(255);
  return _mm256_add_epi16(Div255(_mm256_mullo_epi16(s, op)),
                          Div255(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, op))));
}

// The opacity of sixteen 16-bit mask lanes: 255 - m, or mul(255 - m, alpha).
template <bool kWithAlpha>
__attribute__((target("avx2"))) inline __m256i Opacity(__m256i m, __m256i alpha) {
  const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), m);
  if constexpr (kWithAlpha) return Div255(_mm256_mullo_epi16(inverse, alpha));
  return inverse;
}

// The mask bytes of vector k of a step, one per destination byte.
template <int k>
__attribute__((target("avx2"))) inline __m256i SpreadMask(const uint8_t* mask) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + WindowStart(2 * k)));
  const __m128i high =
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + WindowStart(2 * k + 1)));
  const __m256i window = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
  return _mm256_shuffle_epi8(
      window, _mm256_load_si256(reinterpret_cast<const __m256i*>(kSpread.vector[k].data())));
}

// Vector k (32 bytes) of the step starting at these bytes.
template <int k, bool kWithAlpha>
__attribute__((target("avx2"))) inline void MixVector(uint8_t* destination, const uint8_t* colour,
                                                      const uint8_t* mask, __m256i alpha) {
  const __m256i zero = _mm256_setzero_si256();
  auto* target = reinterpret_cast<__m256i*>(destination + 32 * k);
  const __m256i d = _mm256_loadu_si256(target);
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour + 32 * k));
  const __m256i m = SpreadMask<k>(mask);
  // Runs of fully transparent pixels (mask 255: opacity 0) leave the destination as it is;
  // runs of opaque ones (mask 0, no alpha: opacity 255) take the colour bytes whole.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, _mm256_set1_epi8(-1))) == -1) return;
  if (!kWithAlpha && _mm256_testz_si256(m, m)) {
    _mm256_storeu_si256(target, s);
    return;
  }
  const __m256i low = Mix(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero),
                          Opacity<kWithAlpha>(_mm256_unpacklo_epi8(m, zero), alpha));
  const __m256i high = Mix(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero),
                           Opacity<kWithAlpha>(_mm256_unpackhi_epi8(m, zero), alpha));
  _mm256_storeu_si256(target, _mm256_packus_epi16(low, high));
}

template <bool kWithAlpha>
__attribute__((target("avx2"))) void MixRow(uint8_t* destination, const uint8_t* colour,
                                            const uint8_t* mask, int width, int alpha) {
  const __m256i alphaLanes = _mm256_set1_epi16(static_cast<short>(kWithAlpha ? alpha : 0));
  int x = 0;
  for (; x + kPixelsPerStep <= width; x += kPixelsPerStep) {
    uint8_t* d = destination + 3 * x;
    const uint8_t* s = colour + 3 * x;
    const uint8_t* m = mask + 3 * x;
    MixVector<0, kWithAlpha>(d, s, m, alphaLanes);
    MixVector<1, kWithAlpha>(d, s, m, alphaLanes);
    MixVector<2, kWithAlpha>(d, s, m, alphaLanes);
  }
  MixMaskRowPortable(destination + 3 * x, colour + 3 * x, mask + 3 * x, width - x, alpha);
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
