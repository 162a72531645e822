#include "platform/sdl/frame_copy.h"

#include <gtest/gtest.h>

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

  FrameCopy frame;
  const auto changed = frame.Take(display);
  ASSERT_EQ(frame.Width(), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(frame.Pixels()[y * 3 + x], 0xff000000u | colours[y][x]);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->left, 0);
  EXPECT_EQ(changed->top, 0);
  EXPECT_EQ(changed->right, 2);
  EXPECT_EQ(changed->bottom, 1);
}

struct ChangeCase {
  const char* name;
  std::vector<std::pair<int, int>> changedPixels;  // (x, y) set to a new colour
  std::optional<ScreenRect> expected;
};

class SdlFrameChangeTest : public testing::TestWithParam<ChangeCase> {};

// The rectangle holds every changed pixel and no row or column more, so that a present sends
// exactly what changed.
TEST_P(SdlFrameChangeTest, GivesTheRectangleOfWhatChanged) {
  Surface display = MakeSurface(7, 5);
  FillSurface(display, 0x204060);
  FrameCopy frame;
  frame.Take(display);
  for (auto [x, y] : GetParam().changedPixels) SetPixel(display, x, y, 0xff0000);
  const auto changed = frame.Take(display);
  ASSERT_EQ(changed.has_value(), GetParam().expected.has_value());
  if (changed) {
    EXPECT_EQ(changed->left, GetParam().expected->left);
    EXPECT_EQ(changed->top, GetParam().expected->top);
    EXPECT_EQ(changed->right, GetParam().expected->right);
    EXPECT_EQ(changed->bottom, GetParam().expected->bottom);
  }
  for (auto [x, y] : GetParam().changedPixels) EXPECT_EQ(frame.Pixels()[y * 7 + x], 0xffff0000u);
  EXPECT_EQ(frame.Pixels()[4 * 7 + 2], 0xff204060u) << "a pixel no case changes";
}

// Rows are compared byte by byte: a change of any one of a pixel's three bytes names that pixel.
TEST(SdlFrameCopy, AnyChangedByteNamesItsPixel) {
  for (int byte = 0; byte < 3; ++byte) {
    Surface display = MakeSurface(7, 3);
    FrameCopy frame;
    frame.Take(display);
    display.Row(1)[5 * 3 + byte] = 0x80;
    const auto changed = frame.Take(display);
    ASSERT_TRUE(changed) << byte;
    EXPECT_EQ(changed->left, 5) << byte;
    EXPECT_EQ(changed->right, 5) << byte;
    EXPECT_EQ(changed->top, 1) << byte;
    EXPECT_EQ(changed->bottom, 1) << byte;
    EXPECT_EQ(frame.Pixels()[7 + 5], 0xff000000u | 0x80u << (8 * byte)) << byte;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlFrameChangeTest,
    testing::Values(ChangeCase{"Nothing", {}, std::nullopt},
                    ChangeCase{"OnePixel", {{3, 2}}, ScreenRect{3, 2, 3, 2}},
                    ChangeCase{"Corners", {{0, 0}, {6, 4}}, ScreenRect{0, 0, 6, 4}},
                    // The widest row need not be the first or the last changed row.
                    ChangeCase{
                        "Scattered", {{4, 1}, {1, 2}, {5, 2}, {3, 3}}, ScreenRect{1, 1, 5, 3}},
                    ChangeCase{"LastColumn", {{6, 1}, {6, 3}}, ScreenRect{6, 1, 6, 3}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
