// End-to-end: the bundled demo plays headless from start to end with its committed input.
#include <gtest/gtest.h>

#include "platform/png.h"
#include "support/test_game.h"

namespace {

struct Pixel {
  int x, y;
  uint8_t red, green, blue;
};

TEST(DemoEndToEnd, PlaysToTheEndAndShowsTheTitleScene) {
  ScratchDir scratch;
  const std::string shot = scratch.Path() + "/end.png";
  const ProgramRun run =
      RunVesk({"--headless", "--input", VESK_DEMO_INPUT, "--screenshot", shot, VESK_DEMO_GAME});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("messagebox: Vesk デモ | タイトルに戻りますか？"), std::string::npos)
      << run.out;

  std::optional<Surface> picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 480);
  // Places away from any text: the moon, the night sky above the window, and the empty text
  // window, whose colour darkens the picture under it.
  const Pixel expected[] = {
      {480, 120, 250, 240, 200},
      {300, 20, 10, 11, 42},
  };
  for (const Pixel& p : expected) {
    const uint8_t* bgr = picture->Row(p.y) + 3 * p.x;
    EXPECT_EQ(+bgr[2], +p.red) << p.x << "," << p.y;
    EXPECT_EQ(+bgr[1], +p.green) << p.x << "," << p.y;
    EXPECT_EQ(+bgr[0], +p.blue) << p.x << "," << p.y;
  }
  const uint8_t* window = picture->Row(450) + 3 * 600;
  const uint8_t* outside = picture->Row(450) + 3 * 630;
  EXPECT_LT(window[0] + window[1] + window[2], outside[0] + outside[1] + outside[2]);
}

}  // namespace
