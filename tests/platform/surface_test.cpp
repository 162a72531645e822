// A surface made again, at its size or another, keeps no old pixels nor palette.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SurfaceReset, SameSizeClearsThePixelsAndANewSizeOrDepthTakesIt) {
  Surface surface = MakeSurface(4, 2, 8);
  surface.palette.resize(256);
  FillSurface(surface, 0x7);
  ResetSurface(surface, 4, 2, 8);
  EXPECT_EQ(surface.pixels, std::vector<uint8_t>(8, 0));
  EXPECT_TRUE(surface.palette.empty());

  FillSurface(surface, 0x7);
  ResetSurface(surface, 3, 2);
  EXPECT_EQ(surface.stride, 12);
  EXPECT_EQ(surface.bitsPerPixel, 24);
  EXPECT_EQ(surface.pixels, std::vector<uint8_t>(24, 0));
}

}  // namespace
