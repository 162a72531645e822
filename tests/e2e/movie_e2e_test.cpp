// End-to-end: the vesk program plays movies headless — a screenshot in the middle shows the
// movie's frame, a movie in a rectangle leaves the rest of the screen alone, and a broken movie
// is reported on stderr while the game goes on.
#include <gtest/gtest.h>

#include "platform/png.h"
#include "support/movies.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

TEST(MovieEndToEnd, MoviesShowInTheScreenshotsAndABrokenOneIsSkipped) {
  ScratchDir game;
  game.Write("movie/op.avi", TestMovieBytes("avi"));
  game.Write("movie/bad.avi", "RIFF\x10\0\0\0AVI LIST broken");
  game.Write("0.txt",
             "*define\ngame\n*start\nbg #ffffff,1\nclick\nmpegplay \"movie\\op.avi\",0\n"
             "movie \"movie\\op.avi\",pos,320,240,320,240,async\nwait 1000\nmovie stop\n"
             "movie \"movie\\bad.avi\"\nbg #000080,1\nclick\nend\n");
  game.Write("play.input", "click 1 1\nwait 500\nscreenshot " + game.Path() +
                               "/full.png\nwait 2000\nscreenshot " + game.Path() +
                               "/corner.png\nwait 1000\nclick 1 1\n");
  const std::string shot = game.Path() + "/last.png";
  const ProgramRun run = RunVesk({"--headless", "--timeout", "60000", "--input",
                                  game.Path() + "/play.input", "--screenshot", shot, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("bad.avi"), std::string::npos) << run.err;

  const auto full = ReadPng(game.Path() + "/full.png");
  const auto corner = ReadPng(game.Path() + "/corner.png");
  const auto last = ReadPng(shot);
  ASSERT_TRUE(full && corner && last);
  EXPECT_TRUE(NearColour(PixelAt(*full, 100, 240), kMovieFirstLeft));
  EXPECT_TRUE(NearColour(PixelAt(*full, 540, 240), kMovieFirstRight));
  EXPECT_TRUE(NearColour(PixelAt(*corner, 360, 300), kMovieFirstLeft));
  EXPECT_TRUE(NearColour(PixelAt(*corner, 600, 300), kMovieFirstRight));
  EXPECT_EQ(PixelAt(*corner, 100, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(*last, 400, 300), 0x000080u);
}

}  // namespace
