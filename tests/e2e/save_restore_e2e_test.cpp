// End-to-end: a game saved in one run of `vesk --headless` comes back in the next with its
// gauge on the screen, its screen-copy background and its looping music playing again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/encoding.h"
#include "platform/png.h"
#include "support/pictures.h"
#include "support/test_game.h"
#include "support/wav_bytes.h"

namespace {

// Run 1 draws a screen-copy background, sets a bar and starts the music, then saves and ends;
// run 2 loads and waits, so that its screenshot and audio log show the loaded game.
constexpr const char* kScript = R"(*define
globalon
game
*start
mov %4001,%4001+1:if %4001=2 goto *load
drawfill 0,0,255:bgcopy
bar 0,50,20,20,200,16,100,#ff0000
bgm "m.wav"
savegame 1
if %4001=2 goto *loaded
end
*load
loadgame 1
*loaded
wait 100
end
)";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SaveRestoreEndToEnd, TheNextRunLoadsTheGaugeTheScreenCopyAndTheMusic) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis(kScript));
  game.Write("m.wav", WavBytes({.frames = 441000}));
  const ProgramRun first = RunVesk({"--headless", game.Path()});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_TRUE(game.Exists("save1.ss"));

  const std::string shot = game.Path() + "/shot.png";
  const std::string log = game.Path() + "/audio.log";
  const ProgramRun second =
      RunVesk({"--headless", "--screenshot", shot, "--audio-log", log, game.Path()});
  ASSERT_EQ(second.status, 0) << second.err;
  const auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(Hex({PixelAt(*picture, 20, 20), PixelAt(*picture, 119, 35), PixelAt(*picture, 120, 20),
                 PixelAt(*picture, 400, 300)}),
            Hex({0xff0000, 0xff0000, 0x0000ff, 0x0000ff}));
  EXPECT_NE(ReadFile(log).find(" music play loop=1 att=0 file=m.wav"), std::string::npos)
      << ReadFile(log);
}

}  // namespace
