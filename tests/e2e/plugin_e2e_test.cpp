// End-to-end: a game using every sample plug-in (background out of a tar archive, PPM sprite,
// snow layer, wipe effect, one-shot fill) played by `vesk --headless`.
#include <gtest/gtest.h>

#include "platform/png.h"
#include "support/pictures.h"
#include "support/plugin_game.h"

namespace {

uint32_t Red(uint32_t rgb) {
  return rgb >> 16;
}
uint32_t Green(uint32_t rgb) {
  return rgb >> 8 & 0xff;
}

TEST(PluginEndToEnd, EverySampleKindReachesTheScreenshot) {
  ScratchDir game;
  WriteShowcaseGame(game);
  const std::string shot = game.Path() + "/shot.png";
  const ProgramRun run = RunVesk({"--headless", "--screenshot", shot, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  // The red background has no green, the green PPM no red, and a white flake has as much green
  // as red.
  const uint32_t background = PixelAt(*picture, 300, 400), dot = PixelAt(*picture, 602, 442);
  EXPECT_GT(Red(background), 0u);
  EXPECT_EQ(background & 0x00ffff, 0u);
  EXPECT_EQ(Red(dot), 0u);
  EXPECT_GT(Green(dot), 0u);
  int flakes = 0;  // flake 0 has fallen a few steps down its column
  for (int y = 3; y < 20; ++y) {
    const uint32_t rgb = PixelAt(*picture, 5, y);
    flakes += Red(rgb) > 0 && Green(rgb) == Red(rgb);
  }
  EXPECT_EQ(flakes, 1);
  EXPECT_EQ(Green(PixelAt(*picture, 5, 3)), 0u) << "it is no longer at its start";
}

}  // namespace
