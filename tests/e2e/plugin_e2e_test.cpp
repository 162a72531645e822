// End-to-end: a game whose background comes out of a tar archive through the unarchiver
// plug-in, with a snow layer over it, shown by the wipe effect plug-in.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

// A ustar archive with one file.
std::string TarWith(const std::string& name, const std::string& content) {
  std::string header(512, '\0');
  header.replace(0, name.size(), name);
  char size[12];
  std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(content.size()));
  header.replace(124, 11, size, 11);
  header.replace(257, 5, "ustar");
  std::string data = content;
  data.resize((content.size() + 511) / 512 * 512, '\0');
  return header + data + std::string(1024, '\0');
}

std::string RedBmp() {
  BmpLayout layout;
  layout.width = 640;
  layout.height = 480;
  layout.pixels = Rows24(640, std::vector<uint32_t>(640 * 480, 0xff0000));
  return BmpBytes(layout);
}

TEST(PluginEndToEnd, ArchivedBackgroundSnowLayerAndWipeReachTheScreenshot) {
  ScratchDir game;
  for (const char* name : {"tarlike", "snow", "wipe"})
    std::filesystem::copy_file(std::string(VESK_SAMPLE_PLUGINS) + "/" + name + ".so",
                               game.Path() + "/" + name + ".so");
  game.Write("game.tar", TarWith("cg/red.bmp", RedBmp()));
  game.Write("0.txt",
             "*define\narc \"game.tar|tarlike.dll\"\nsetlayer 2,0,\"snow.dll/3\"\ngame\n*start\n"
             "bg \"cg\\red.bmp\",1\nlsp 1,\"*2\",0,0\nprint 99,50,\"wipe.dll\"\nend\n");
  const std::string shot = game.Path() + "/shot.png";
  const ProgramRun run = RunVesk({"--headless", "--screenshot", shot, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  // Under the text window's shade: the red background has no green; white flake 0 at (5, 3)
  // has as much green as red.
  const uint32_t background = PixelAt(*picture, 600, 400), flake = PixelAt(*picture, 5, 3);
  EXPECT_GT(background >> 16, 0u);
  EXPECT_EQ(background & 0x00ffff, 0u);
  EXPECT_EQ(flake >> 8 & 0xff, flake >> 16);
  EXPECT_GT(flake >> 16, 0u);
}

}  // namespace
