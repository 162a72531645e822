// Every alpha-mask kernel gives exactly the mul-table formulas for every source, destination and
// mask byte, for every mask and alpha pair, and on row tails shorter than a vector.
#include "graphics/blend_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/blend.h"
#include "graphics/blend_mask_row.h"

namespace {

struct Kernel {
  const char* name;
  MaskRowKernel run;  // null when this processor lacks it
};

// The mul-table formula for one byte.
int Expected(int s, int d, int m, int alpha) {
  if (alpha == kAlphaNotSet) return mul(s, 255 - m) + mul(d, m);
  const int opacity = mul(255 - m, alpha);
  return mul(s, opacity) + mul(d, 255 - opacity);
}

// One row: colour bytes x + c under the mask m, over destination d.
void CheckRow(MaskRowKernel kernel, int m, int d, int alpha, int width) {
  std::vector<uint8_t> colour(3 * width), mask(width, static_cast<uint8_t>(m)),
      destination(3 * width, d);
  for (int x = 0; x < width; ++x)
    for (int c = 0; c < 3; ++c) colour[3 * x + c] = static_cast<uint8_t>(x + c);
  kernel(destination.data(), colour.data(), mask.data(), width, alpha);
  for (int i = 0; i < 3 * width; ++i)
    ASSERT_EQ(destination[i], Expected(colour[i], d, m, alpha))
        << "s " << int{colour[i]} << " d " << d << " m " << m << " alpha " << alpha << " width "
        << width;
}

class MaskKernelTest : public testing::TestWithParam<Kernel> {
 protected:
  void SetUp() override {
    if (!GetParam().run) GTEST_SKIP() << GetParam().name << " not supported here";
  }
};

TEST_P(MaskKernelTest, EveryByteTripleWithoutAlpha) {
  for (int m = 0; m < 256; ++m)
    for (int d = 0; d < 256; ++d) CheckRow(GetParam().run, m, d, kAlphaNotSet, 256);
}

TEST_P(MaskKernelTest, EveryMaskAndAlphaPair) {
  for (int alpha = 0; alpha < 256; ++alpha)
    for (int m = 0; m < 256; ++m) CheckRow(GetParam().run, m, (m * 7 + alpha) & 255, alpha, 256);
}

TEST_P(MaskKernelTest, RowsOfEveryLengthUpToThreeSteps) {
  for (int width = 1; width <= 100; ++width) {
    CheckRow(GetParam().run, 100, 37, kAlphaNotSet, width);
    CheckRow(GetParam().run, 100, 37, 77, width);
  }
}

// Each pixel is mixed with its own mask byte, wherever it falls in a step or in the row's tail.
TEST_P(MaskKernelTest, EveryPixelTakesItsOwnMask) {
  constexpr int kWidth = 100;
  for (int alpha : {kAlphaNotSet, 200})
    for (int shift = 0; shift < 256; ++shift) {
      std::vector<uint8_t> colour(3 * kWidth), mask(kWidth), destination(3 * kWidth);
      for (int x = 0; x < kWidth; ++x) {
        mask[x] = static_cast<uint8_t>(x * 59 + shift);
        for (int c = 0; c < 3; ++c) {
          colour[3 * x + c] = static_cast<uint8_t>(x * 7 + c * 90 + shift);
          destination[3 * x + c] = static_cast<uint8_t>(x * 13 + c * 40 - shift);
        }
      }
      const std::vector<uint8_t> before = destination;
      GetParam().run(destination.data(), colour.data(), mask.data(), kWidth, alpha);
      for (int i = 0; i < 3 * kWidth; ++i)
        ASSERT_EQ(destination[i], Expected(colour[i], before[i], mask[i / 3], alpha))
            << "byte " << i << " shift " << shift << " alpha " << alpha;
    }
}

// Pixels beside the row are left alone.
TEST_P(MaskKernelTest, WritesOnlyTheRow) {
  for (int width : {1, 31, 32, 33, 64, 95}) {
    std::vector<uint8_t> colour(3 * width, 200), mask(width, 0), destination(3 * width + 3, 9);
    GetParam().run(destination.data(), colour.data(), mask.data(), width, kAlphaNotSet);
    for (int i = 0; i < 3 * width; ++i) ASSERT_EQ(destination[i], 200) << "width " << width;
    for (int i = 3 * width; i < 3 * width + 3; ++i)
      ASSERT_EQ(destination[i], 9) << "width " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, MaskKernelTest,
                         testing::Values(Kernel{"Portable", MixMaskRowPortable},
                                         Kernel{"Avx2", MixMaskRowAvx2()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row blender reaches the same bytes through whichever kernel it picked.
TEST(BlendRowsTest, DispatchGivesTheFormulas) {
  for (int alpha : {kAlphaNotSet, 0, 128, 255})
    for (int m : {0, 1, 128, 254, 255}) {
      std::vector<uint8_t> colour(3 * 40), mask(40, static_cast<uint8_t>(m)),
          destination(3 * 40, 99);
      for (int i = 0; i < 3 * 40; ++i) colour[i] = static_cast<uint8_t>(i * 5);
      MixMaskedRow(destination.data(), colour.data(), mask.data(), 40, alpha);
      for (int i = 0; i < 3 * 40; ++i)
        ASSERT_EQ(destination[i], Expected(colour[i], 99, m, alpha)) << "alpha " << alpha;
    }
}

}  // namespace
