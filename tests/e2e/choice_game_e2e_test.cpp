// End-to-end: a small game with a title screen of two sprite buttons and two branching choices,
// played two ways by two input files (the mouse, and the keyboard), and left from the title.
#include <gtest/gtest.h>

#include <vector>

#include "platform/encoding.h"
#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/test_game.h"

namespace {

// Two cells of 100 x 40: dark grey, then (highlighted) light grey.
std::string ButtonPicture() {
  std::vector<uint32_t> rgb;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) rgb.push_back(x < 100 ? 0x404040 : 0xc0c0c0);
  BmpLayout layout;
  layout.width = 200;
  layout.height = 40;
  layout.pixels = Rows24(200, rgb);
  return BmpBytes(layout);
}

// Every leaf of the story has its own background colour; the last page waits for a click.
constexpr const char* kScript =
    "*define\nselectcolor #ffff00,#808080\ngame\n"
    "*start\nsetwindow 21,16,20,5,26,26,0,2,10,1,1,#808080,0,0,639,200\nbg #000040,1\n"
    "lsp 1,\":c/2,0,3;start.bmp\",270,200\nlsp 2,\":c/2,0,3;quit.bmp\",270,260\nprint 1\n"
    "btndef clear\nspbtn 1,1\nspbtn 2,2\nbtnwait %0\n"
    "if %0 == 2 end\n"
    "csp -1\nprint 1\n"
    "どこへ行く？\\\n"
    "select \"森へ\",*forest,\n       \"海へ\",*sea\n"
    "*forest\nbg #004000,1\nselnum %1,\"進む\",\"戻る\"\n"
    "if %1 == 0 bg #00ff00,1\nif %1 == 1 bg #008080,1\ngoto *finish\n"
    "*sea\nbg #000080,1\nselect \"泳ぐ\",*swim,\"帰る\",*home\n"
    "*swim\nbg #0000ff,1\ngoto *finish\n"
    "*home\nbg #ff0000,1\ngoto *finish\n"
    "*finish\n終わり@\nend\n";

struct Route {
  const char* name;
  const char* input;    // before the screenshot of the last page
  uint32_t background;  // of the leaf reached
};

class ChoiceGame : public testing::TestWithParam<Route> {};

TEST_P(ChoiceGame, PlaysToTheLeafTheInputChooses) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis(kScript));
  game.Write("start.bmp", ButtonPicture());
  game.Write("quit.bmp", ButtonPicture());
  game.Write("play.input", std::string(GetParam().input) + "\nscreenshot " + game.Path() +
                               "/leaf.png\nclick 5 5\n");
  const ProgramRun run = RunVesk(
      {"--headless", "--timeout", "60000", "--input", game.Path() + "/play.input", game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto shot = ReadPng(game.Path() + "/leaf.png");
  ASSERT_TRUE(shot);
  const uint8_t* p = shot->Row(400) + 3 * 600;
  EXPECT_EQ(static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]), GetParam().background);
}

// The choices stand on lines 0 and 1 of the window: y 16-43 and 44-71, from x 22. The keyboard
// route starts the second choice with the pointer still over its second line, so Up goes to the
// first choice and Up again wraps round to the last.
const Route kRoutes[] = {
    {"MouseIntoTheForestAndOn", "move 300 220\nclick 300 220\nclick 5 5\nclick 40 30\nclick 40 30",
     0x00ff00},
    {"KeyboardToTheSeaAndHome",
     "key down\nwait 200\nkey enter\nclick 5 5\n"
     "key down\nwait 200\nkey down\nwait 200\nkey enter\n"
     "key up\nwait 200\nkey up\nwait 200\nkey enter",
     0xff0000},
};

INSTANTIATE_TEST_SUITE_P(Routes, ChoiceGame, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChoiceGame, QuitOnTheTitleEndsTheGame) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis(kScript));
  game.Write("start.bmp", ButtonPicture());
  game.Write("quit.bmp", ButtonPicture());
  game.Write("play.input", "click 300 280\n");
  const ProgramRun run = RunVesk(
      {"--headless", "--timeout", "60000", "--input", game.Path() + "/play.input", game.Path()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace
