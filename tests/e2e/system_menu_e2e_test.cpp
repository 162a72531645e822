// End-to-end: the right-click menu of a small game, its screen dimmed under the entries, a
// reset answered yes that starts the game again, the backlog paged with the wheel, and the
// menu's end that closes the program.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/png.h"
#include "support/test_game.h"

namespace {

uint8_t Blue(const Surface& s, int x, int y) {
  return s.Row(y)[3 * x];
}

TEST(SystemMenuEndToEnd, MenuDimsResetRestartsBacklogPagesAndEndCloses) {
  ScratchDir game;
  // Two entries: "リセット" (8 bytes) spans x 268-371; rows y 212-239 and 240-267. The yes of
  // the question is at x 216-293, y 268-295.
  game.Write("0.txt", Utf8ToSjis("*define\nrmenu \"リセット\",reset,\"おわり\",end\ngame\n"
                                 "*start\nbg #4080c0,1\nいち\\\nにい\\\nさん@\nend\n"));
  const std::string shots = game.Path() + "/";
  game.Write("play.input", "click 5 5\nclick 5 5\nrclick 5 5\nscreenshot " + shots +
                               "menu.png\nclick 300 225\nclick 240 280\n"
                               "click 5 5\nclick 5 5\nwheel 1\nwheel 1\nscreenshot " +
                               shots +
                               "older.png\nwheel -1\nwheel -1\n"
                               "rclick 5 5\nclick 300 250\nclick 240 280\n");
  const ProgramRun run = RunVesk(
      {"--headless", "--timeout", "60000", "--input", game.Path() + "/play.input", game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto menu = ReadPng(shots + "menu.png");
  const auto older = ReadPng(shots + "older.png");
  ASSERT_TRUE(menu && older);
  // The menu dims the scene by its grey (0x99) away from the entries.
  EXPECT_EQ(Blue(*menu, 600, 20), 0xc0 * 0x99 / 255);
  // The oldest page of the run after the reset ("いち") is drawn in the lookback yellow.
  int yellow = 0;
  for (int y = 16; y < 44; ++y)
    for (int x = 21; x < 73; ++x) {
      const uint8_t* p = older->Row(y) + 3 * x;
      if (p[2] > 200 && p[1] > 200 && p[0] < 120) ++yellow;
    }
  EXPECT_GT(yellow, 20);
}

}  // namespace
