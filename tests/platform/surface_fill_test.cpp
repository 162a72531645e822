// Filling a surface sets every pixel of every row to the colour and leaves the row padding as
// it was, for any width (whole and partial copies of the first row) and both depths.
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

struct FillCase {
  int width, height, bitsPerPixel;
  uint32_t rgb;
};

class SurfaceFill : public testing::TestWithParam<FillCase> {};

TEST_P(SurfaceFill, SetsEveryPixelAndNoPadding) {
  const FillCase& c = GetParam();
  Surface surface = MakeSurface(c.width, c.height, c.bitsPerPixel);
  std::fill(surface.pixels.begin(), surface.pixels.end(), uint8_t{0x5a});
  FillSurface(surface, c.rgb);
  const int bytesPerPixel = c.bitsPerPixel / 8;
  const uint8_t colour[] = {static_cast<uint8_t>(c.rgb), static_cast<uint8_t>(c.rgb >> 8),
                            static_cast<uint8_t>(c.rgb >> 16)};
  for (int y = 0; y < c.height; ++y) {
    const uint8_t* row = surface.Row(y);
    for (int i = 0; i < surface.stride; ++i) {
      const uint8_t expected = i < c.width * bytesPerPixel ? colour[i % bytesPerPixel] : 0x5a;
      ASSERT_EQ(row[i], expected) << c.width << "x" << c.height << " row " << y << " byte " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SurfaceFill,
                         testing::Values(FillCase{1, 1, 24, 0x123456}, FillCase{2, 3, 24, 0xabcdef},
                                         FillCase{5, 2, 24, 0x010203},
                                         FillCase{641, 3, 24, 0xff0080},
                                         FillCase{7, 4, 24, 0x808080}, FillCase{800, 2, 24, 0},
                                         FillCase{3, 3, 8, 0x123456},
                                         FillCase{13, 2, 8, 0xffffff}));

TEST(SurfaceFill, LeavesAnEmptySurfaceAlone) {
  Surface surface = MakeSurface(0, 4);
  FillSurface(surface, 0x123456);
  EXPECT_TRUE(surface.pixels.empty());
}

}  // namespace
