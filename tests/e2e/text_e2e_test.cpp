// End-to-end: pages of text typed into a window over a background, clicked through by scripted
// input, with a screenshot at the first click wait.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/png.h"
#include "support/test_game.h"

namespace {

int BrightPixels(const Surface& s, int x0, int y0, int w, int h) {
  int count = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (s.Row(y)[3 * x] > 200 && s.Row(y)[3 * x + 2] > 200) ++count;
  return count;
}

TEST(TextEndToEnd, PagesAreTypedInTheWindowAndClickedThrough) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis("*define\ngame\n*start\nbg #202040,1\n"
                                 "setwindow 20,310,20,5,26,26,0,2,10,1,1,#808080,0,300,639,479\n"
                                 "あいう@えお\\\nbg #402020,1\nかきく\\\nend\n"));
  game.Write("play.input", "screenshot " + game.Path() +
                               "/first.png\nclick 5 5\nclick 5 5\n"
                               "click 5 5\n");
  const ProgramRun run = RunVesk(
      {"--headless", "--timeout", "60000", "--input", game.Path() + "/play.input", game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  auto shot = ReadPng(game.Path() + "/first.png");
  ASSERT_TRUE(shot);
  // Three characters in the first three cells, none in the fourth; the window is the
  // background darkened by the window colour, the screen above it the plain background.
  for (int cell = 0; cell < 3; ++cell)
    EXPECT_GT(BrightPixels(*shot, 20 + 26 * cell, 312, 26, 26), 20);
  EXPECT_EQ(BrightPixels(*shot, 20 + 26 * 3, 312, 26, 26), 0);
  const uint8_t* above = shot->Row(100) + 3 * 100;
  const uint8_t* window = shot->Row(450) + 3 * 600;
  EXPECT_EQ(above[0], 0x40);
  EXPECT_EQ(window[0], 0x40 * 0x80 / 255);
}

}  // namespace
