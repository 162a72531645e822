// End-to-end: a game that shows a BMP background with a cross-fade and a sprite over it.
#include <gtest/gtest.h>

#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

// 640 x 480 in four quadrants: red, green (top), blue, white (bottom).
std::string QuadrantBmp() {
  // Pixels are listed row by row from the top left, so the first one, red, must end up at (0, 0)
  // of the screenshot.
  std::vector<uint32_t> rgb;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      rgb.push_back(y < 240 ? (x < 320 ? 0xff0000 : 0x00ff00) : (x < 320 ? 0x0000ff : 0xffffff));
  BmpLayout layout;
  layout.width = 640;
  layout.height = 480;
  layout.pixels = Rows24(640, rgb);
  return BmpBytes(layout);
}

TEST(BackgroundEndToEnd, CrossFadedBackgroundAndSpriteReachTheScreenshot) {
  ScratchDir game;
  game.Write("cg/room.bmp", QuadrantBmp());
  BmpLayout dot;
  // The sprite has one colour that no quadrant uses, so a single pixel tells whether it was drawn
  // there.
  dot.width = 2;
  dot.height = 2;
  dot.pixels = Rows24(2, {0x123456, 0x123456, 0x123456, 0x123456});
  game.Write("dot.bmp", BmpBytes(dot));
  game.Write("0.txt",
             "*define\neffect 10,10,500\ngame\n*start\n"
             "bg \"cg\\room.bmp\",10\nlsp 5,\":c;dot.bmp\",100,300\nprint 10,300\nend\n");
  const std::string shot = game.Path() + "/shot.png";
  const ProgramRun run = RunVesk({"--headless", "--screenshot", shot, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  // One corner from each quadrant: a flipped picture or swapped channels would fail, and so would
  // a cross-fade that had not finished, since the colours must match exactly.
  EXPECT_EQ(PixelAt(*picture, 0, 0), 0xff0000u);
  EXPECT_EQ(PixelAt(*picture, 639, 0), 0x00ff00u);
  EXPECT_EQ(PixelAt(*picture, 0, 479), 0x0000ffu);
  EXPECT_EQ(PixelAt(*picture, 639, 479), 0xffffffu);
  // The sprite covers x 100-101 and y 300-301, so x 102 must already show the blue quadrant behind
  // it.
  EXPECT_EQ(PixelAt(*picture, 100, 300), 0x123456u);
  EXPECT_EQ(PixelAt(*picture, 101, 301), 0x123456u);
  EXPECT_EQ(PixelAt(*picture, 102, 301), 0x0000ffu);
}

}  // namespace
