// End-to-end: a game that draws a gauge, a number and a text-sprite button through the
// compositor, then a rotated sprite straight onto the display, and cuts a picture into files.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/bmp_decode.h"
#include "platform/encoding.h"
#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

// Pixels inside the rectangle for which `test` holds.
template <class Test>
int Count(const Surface& picture, int left, int top, int right, int bottom, Test test) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += test(PixelAt(picture, x, y)) ? 1 : 0;
  return count;
}

TEST(DrawEndToEnd, GaugeNumberButtonAndRotatedSpriteReachTheScreenshot) {
  ScratchDir game;
  game.Write("box.bmp", Bmp24(100, std::vector<uint32_t>(100 * 60, 0x00ff00)));
  game.Write("0.txt", Utf8ToSjis("*define\ngame\n*start\n"
                                 "bg white,1\n"
                                 "bar 0,50,20,20,200,16,100,#ff0000\n"
                                 "prnum 0,123,20,50,10,12,#0000ff\n"
                                 "lsp 5,\":s/24,24,0,1;#000000#ff0000ＯＫ\",300,20\n"
                                 "print 1\n"
                                 "lsph 6,\":c;box.bmp\",0,0\n"
                                 "drawsp3 6,0,255,320,300,866,500,-500,866\n"
                                 "draw\n"
                                 "bmpcut \"box.bmp\",2,1\n"
                                 "end\n"));
  const std::string shot = game.Path() + "/shot.png";
  const ProgramRun run = RunVesk({"--headless", "--screenshot", shot, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  // Half of the 200-pixel bar.
  EXPECT_EQ(Hex({PixelAt(*picture, 20, 20), PixelAt(*picture, 119, 35), PixelAt(*picture, 120, 20),
                 PixelAt(*picture, 20, 36)}),
            Hex({0xff0000, 0xff0000, 0xffffff, 0xffffff}));
  // The digits in blue within their three 10 x 12 cells, nothing around them.
  const auto bluish = [](uint32_t rgb) { return (rgb & 0xff) > (rgb >> 16) + 32; };
  EXPECT_GT(Count(*picture, 20, 50, 50, 62, bluish), 20);
  EXPECT_EQ(Count(*picture, 50, 50, 80, 62, bluish), 0);
  // The button's first cell: black text on the white scene.
  const auto dark = [](uint32_t rgb) { return (rgb & 0xff) < 64 && (rgb >> 16) < 64; };
  EXPECT_GT(Count(*picture, 300, 20, 348, 44, dark), 30);
  // The box turned by 30 degrees about (320, 300): its centre is green, a corner of the unturned
  // box is not.
  EXPECT_EQ(PixelAt(*picture, 320, 300), 0x00ff00u);
  EXPECT_EQ(PixelAt(*picture, 365, 275), 0xffffffu);

  for (const char* name : {"_box.bmp00.bmp", "_box.bmp10.bmp"}) {
    const std::optional<Surface> piece = DecodeBmp(game.Read(name));
    ASSERT_TRUE(piece.has_value()) << name;
    EXPECT_EQ(piece->width, 50);
    EXPECT_EQ(piece->height, 60);
  }
}

TEST(DrawEndToEnd, FilesOutsideTheGameFolderAreRefused) {
  ScratchDir game;
  game.Write("0.txt", "*define\ncreatedummy \"..\\escaped.bmp\"\ngame\n*start\nend\n");
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("ゲームのフォルダの外"), std::string::npos) << run.out;
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(game.Path()).parent_path() / "escaped.bmp"));
}

}  // namespace
