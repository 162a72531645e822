#include "platform/sdl/frame_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

void SetPixel(Surface& surface, int x, int y, uint32_t rgb) {
  uint8_t* p = surface.Row(y) + x * 3;
  p[0] = rgb & 0xff;
  p[1] = (rgb >> 8) & 0xff;
  p[2] = (rgb >> 16) & 0xff;
}

TEST(SdlFrameCopy, TurnsBottomUpBgrRowsIntoTopDownXrgb) {
  // Width 3: 9 bytes of pixels per row, padded to 12.
  Surface display = MakeSurface(3, 2);
  const uint32_t colours[2][3] = {{0x112233, 0x445566, 0x778899}, {0xaabbcc, 0xddeeff, 0x010203}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(display, x, y, colours[y][x]);

  const int pitch = 16;  // wider than the row, as textures often are
  std::vector<uint8_t> texture(pitch * 2, 0);
  CopySurfaceToXrgb(display, texture.data(), pitch);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      uint32_t pixel = 0;
      std::memcpy(&pixel, texture.data() + y * pitch + x * 4, 4);
      EXPECT_EQ(pixel & 0xffffff, colours[y][x]) << x << "," << y;
    }
  EXPECT_EQ(texture[12], 0) << "bytes past the row are left alone";
}

}  // namespace
