// Surfaces made again at their size keep no old pixels, and fills reach every pixel of a row
// whatever the padding.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FillCase {
  std::string name;
  int bitsPerPixel, width;
  uint32_t rgb;
};

class SurfaceFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(SurfaceFill, EveryPixelTakesTheColourAndThePaddingStays) {
  const FillCase& c = GetParam();
  Surface surface = MakeSurface(c.width, 3, c.bitsPerPixel);
  const int bytesPerPixel = c.bitsPerPixel / 8;
  FillSurface(surface, c.rgb);
  for (int y = 0; y < surface.height; ++y) {
    const uint8_t* row = surface.Row(y);
    // Bytes are expected lowest first: 0x204060 is stored as 60 40 20 in a 24-bit pixel, while an
    // 8-bit pixel takes just the low byte.
    for (int x = 0; x < c.width; ++x)
      for (int channel = 0; channel < bytesPerPixel; ++channel)
        EXPECT_EQ(row[bytesPerPixel * x + channel], (c.rgb >> (8 * channel)) & 0xff)
            << x << "," << y;
    // The padding still holds the zeros it was made with, so a coloured fill running past the
    // row's end shows here.
    for (int pad = bytesPerPixel * c.width; pad < surface.stride; ++pad) EXPECT_EQ(row[pad], 0);
  }
}

// The rows take 15, 21, 18 and 5 bytes, none a multiple of four, so a stride rounded up to four
// leaves padding to check.
INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceFill,
                         ::testing::Values(FillCase{"BlackOddWidth", 24, 5, 0},
                                           FillCase{"GreyOddWidth", 24, 7, 0x808080},
                                           FillCase{"Colour", 24, 6, 0x204060},
                                           FillCase{"IndexOddWidth", 8, 5, 0x03}),
                         [](const auto& info) { return info.param.name; });

TEST(SurfaceReset, SameSizeClearsThePixelsAndANewSizeOrDepthTakesIt) {
  Surface surface = MakeSurface(4, 2, 8);
  // Gives the reset a palette to drop, since a new surface might have none.
  surface.palette.resize(256);
  FillSurface(surface, 0x7);
  ResetSurface(surface, 4, 2, 8);
  EXPECT_EQ(surface.pixels, std::vector<uint8_t>(8, 0));
  EXPECT_TRUE(surface.palette.empty());

  FillSurface(surface, 0x7);
  // Without a depth the surface becomes 24-bit: 3 pixels take 9 bytes, padded to 12, and two rows
  // make 24.
  ResetSurface(surface, 3, 2);
  EXPECT_EQ(surface.stride, 12);
  EXPECT_EQ(surface.bitsPerPixel, 24);
  EXPECT_EQ(surface.pixels, std::vector<uint8_t>(24, 0));
}

}  // namespace
