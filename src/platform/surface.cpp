/*
 * Sizes, clears and fills pixel buffers. MakeSurface goes through ResetSurface, which takes its
 * row length from SurfaceStride, so both give the same layout. FillSurface picks between memset
 * and a repeated 96-byte pattern, stored by a routine chosen once for the processor.
 */
#include "platform/surface.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

int SurfaceStride(int width, int bitsPerPixel) {
  // Adding 3 and clearing the low two bits rounds up to a multiple of 4: 5 pixels of 24 bits are
  // 15 bytes, and 18 & ~3 gives 16.
  return (width * bitsPerPixel / 8 + 3) & ~3;
}

Surface MakeSurface(int width, int height, int bitsPerPixel) {
  Surface surface;
  ResetSurface(surface, width, height, bitsPerPixel);
  return surface;
}

void ResetSurface(Surface& surface, int width, int height, int bitsPerPixel) {
  surface.width = width;
  surface.height = height;
  surface.bitsPerPixel = bitsPerPixel;
  surface.stride = SurfaceStride(width, bitsPerPixel);
  surface.palette.clear();
  // Widened before the multiplication, so that a large picture does not overflow int.
  const size_t bytes = static_cast<size_t>(surface.stride) * height;
  if (surface.pixels.size() == bytes)
    std::fill(surface.pixels.begin(), surface.pixels.end(), uint8_t{0});
  else
    surface.pixels = std::vector<uint8_t>(bytes, 0);
}

namespace {

// A multiple of both 3 and 32, so each repeat starts on a blue byte and fills whole registers.
constexpr size_t kPatternBytes = 96;  // 32 pixels: three 32-byte blocks

using PatternStore = void (*)(uint8_t* row, size_t bytes, const uint8_t* pattern);

void StorePattern(uint8_t* row, size_t bytes, const uint8_t* pattern) {
  size_t x = 0;
  for (; x + kPatternBytes <= bytes; x += kPatternBytes)
    std::memcpy(row + x, pattern, kPatternBytes);
  // x is a multiple of 96 here, so the remainder, under 96 bytes, continues with the pattern's
  // start.
  std::memcpy(row + x, pattern, bytes - x);
}

// The same with the pattern held in three 32-byte registers.
__attribute__((target("avx"))) void StorePatternAvx(uint8_t* row, size_t bytes,
                                                    const uint8_t* pattern) {
  const __m256i* blocks = reinterpret_cast<const __m256i*>(pattern);
  const __m256i first = _mm256_loadu_si256(blocks), second = _mm256_loadu_si256(blocks + 1),
                third = _mm256_loadu_si256(blocks + 2);
  size_t x = 0;
  for (; x + kPatternBytes <= bytes; x += kPatternBytes) {
    __m256i* to = reinterpret_cast<__m256i*>(row + x);
    _mm256_storeu_si256(to, first);
    _mm256_storeu_si256(to + 1, second);
    _mm256_storeu_si256(to + 2, third);
  }
  std::memcpy(row + x, pattern, bytes - x);
}

// The AVX routine would stop with an illegal instruction on a processor without it. It uses only
// loads and stores, which need no AVX2.
const PatternStore kStorePattern = __builtin_cpu_supports("avx") ? StorePatternAvx : StorePattern;

}  // namespace

void FillSurface(Surface& surface, uint32_t rgb) {
  if (surface.Empty()) return;
  // An 8-bit surface uses just the low byte, as its palette index.
  const uint8_t b = rgb & 0xff, g = (rgb >> 8) & 0xff, r = (rgb >> 16) & 0xff;
  const size_t rowBytes = static_cast<size_t>(surface.width) * (surface.bitsPerPixel == 8 ? 1 : 3);
  // One byte repeated (an 8-bit surface, or a grey) is set with memset; any other colour is
  // stored 32 pixels at a time from a pattern. Padding stays as it is.
  if (surface.bitsPerPixel == 8 || (b == g && g == r)) {
    for (int y = 0; y < surface.height; ++y) std::memset(surface.Row(y), b, rowBytes);
    return;
  }
  uint8_t pattern[kPatternBytes];
  for (size_t i = 0; i < kPatternBytes; i += 3) {
    pattern[i] = b;
    pattern[i + 1] = g;
    pattern[i + 2] = r;
  }
  for (int y = 0; y < surface.height; ++y) kStorePattern(surface.Row(y), rowBytes, pattern);
}
