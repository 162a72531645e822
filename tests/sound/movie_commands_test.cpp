// The movie commands in-process on the headless platform: playback on the virtual clock, clicks,
// the picture at known times and places, asynchronous and looping movies, stopping, archived
// movies and broken ones.
#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "graphics/graphics_state.h"
#include "platform/png.h"
#include "sound/sound_state.h"
#include "support/movies.h"
#include "support/pictures.h"
#include "support/text_script.h"

namespace {

// A game folder with the test movie "m.avi" (with its tone), "silent.mpg" and a broken movie.
struct MovieGame {
  ScratchDir dir;
  MovieGame() {
    dir.Write("m.avi", TestMovieBytes("avi"));
    dir.Write("movie/silent.mpg", TestMovieBytes("mpg", false));
    dir.Write("broken.avi", TestMovieBytes("avi").substr(0, 200));
  }
  // Scripted input is timed from the click that the `click` command before the body waits for.
  ScriptRun Run(const std::string& body, const std::string& input = "",
                const std::string& define = "") {
    return RunTextIn(dir, define, "click\n" + body, "click 1 1\n" + input);
  }
  Surface Shot(const std::string& name) const {
    return ReadPng(dir.Path() + "/" + name).value_or(Surface{});
  }
};

struct TimedCase {
  const char* play;  // the command playing the movie
  const char* input;
  int elapsedMs;  // %0 afterwards
};

// Blocking playback takes the movie's length on the virtual clock, or ends at a click where the
// command allows one; a click does not end it otherwise.
TEST(MovieCommands, BlockingPlaybackTakesItsLengthOrEndsAtAnAllowedClick) {
  const TimedCase cases[] = {
      {"avi \"m.avi\",0", "", 2000},
      {"mpegplay \"m.avi\",0", "", 2000},
      {"mpegplay2 %1,\"m.avi\",0", "", 2000},
      {"movie \"m.avi\"", "", 2000},
      {"movie \"movie\\silent.mpg\"", "", 2000},
      {"avi \"m.avi\",1", "wait 500\nclick 5 5\n", 500},
      {"mpegplay \"m.avi\",1", "wait 500\nclick 5 5\n", 500},
      {"mpegplay2 %1,\"m.avi\",1", "wait 500\nkey space\n", 500},
      {"movie \"m.avi\",click", "wait 500\nkey enter\n", 500},
      {"avi \"m.avi\",0", "wait 500\nclick 5 5\n", 2000},
      {"mpegplay \"m.avi\",0", "wait 500\nclick 5 5\n", 2000},
      {"movie \"m.avi\"", "wait 500\nclick 5 5\n", 2000},
      {"movie \"m.avi\",loop,click", "wait 4500\nclick 5 5\n", 4500},
  };
  for (const TimedCase& c : cases) {
    MovieGame game;
    const ScriptRun run = game.Run(std::string("resettimer\n") + c.play + "\ngettimer %0", c.input);
    ASSERT_FALSE(run.error) << c.play << ": " << run.ErrorMessage();
    EXPECT_NEAR(run.Num(0), c.elapsedMs, 60) << c.play << " / " << c.input;
    EXPECT_FALSE(run.engine().sound.movie.active) << c.play;
  }
}

struct ClickFlagCase {
  const char* play;
  bool clickKept;
};

// After avi and mpegplay2 the click that ended the movie is still recorded; after mpegplay and
// movie it is cleared.
TEST(MovieCommands, LeftClickFlagAfterwardsDependsOnTheCommand) {
  const ClickFlagCase cases[] = {
      {"avi \"m.avi\",1", true},
      {"mpegplay2 %1,\"m.avi\",1", true},
      {"mpegplay \"m.avi\",1", false},
      {"movie \"m.avi\",click", false},
  };
  for (const ClickFlagCase& c : cases) {
    MovieGame game;
    const ScriptRun run = game.Run(c.play, "wait 300\nclick 5 5\n");
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().input.leftClick, c.clickKept) << c.play;
  }
}

// A screenshot in the middle of a movie shows its frame: full screen, then in a rectangle with
// the picture's aspect ratio kept and the rest of the screen untouched.
TEST(MovieCommands, ScreenshotsShowTheFrameOfTheMoment) {
  MovieGame game;
  const ScriptRun run =
      game.Run("bg #ffffff,1\nmpegplay \"m.avi\",0\nmovie \"m.avi\",pos,100,50,320,120",
               "wait 500\nscreenshot full1.png\nwait 1000\nscreenshot full2.png\n"
               "wait 1000\nscreenshot rect1.png\nwait 1000\nscreenshot rect2.png\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface full1 = game.Shot("full1.png"), full2 = game.Shot("full2.png");
  ASSERT_EQ(full1.width, 640);
  EXPECT_TRUE(NearColour(PixelAt(full1, 100, 240), kMovieFirstLeft));
  EXPECT_TRUE(NearColour(PixelAt(full1, 540, 240), kMovieFirstRight));
  EXPECT_TRUE(NearColour(PixelAt(full2, 100, 240), kMovieSecond));

  // The picture is 160 × 120 at 180, 50: black borders inside the rectangle, white outside.
  const Surface rect1 = game.Shot("rect1.png"), rect2 = game.Shot("rect2.png");
  ASSERT_EQ(rect1.width, 640);
  EXPECT_TRUE(NearColour(PixelAt(rect1, 200, 100), kMovieFirstLeft));
  EXPECT_TRUE(NearColour(PixelAt(rect1, 320, 100), kMovieFirstRight));
  EXPECT_EQ(PixelAt(rect1, 120, 100), 0x000000u);
  EXPECT_EQ(PixelAt(rect1, 50, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(rect1, 260, 300), 0xFFFFFFu);
  EXPECT_TRUE(NearColour(PixelAt(rect2, 260, 110), kMovieSecond));
  // Once the movie is over, the screen shows the game's picture again.
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 260, 110), 0xFFFFFFu);
}

// An asynchronous movie lets the script go on, is drawn while the script waits, loops when
// asked, keeps its last picture when it ends, and `movie stop` ends it.
TEST(MovieCommands, AsynchronousMoviePlaysWhileTheScriptRuns) {
  MovieGame game;
  const ScriptRun run = game.Run(
      "resettimer\nmovie \"m.avi\",async\ngettimer %0\nwait 3000\nmovie stop\n"
      "movie \"m.avi\",async,loop\nwait 2500\nmov %1,1\nmovie stop\ngettimer %2",
      "wait 500\nscreenshot a.png\nwait 2000\nscreenshot ended.png\n"
      "wait 3000\nscreenshot looped.png\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_LT(run.Num(0), 20);
  EXPECT_NEAR(run.Num(2), 5500, 60);
  EXPECT_TRUE(NearColour(PixelAt(game.Shot("a.png"), 100, 240), kMovieFirstLeft));
  EXPECT_TRUE(NearColour(PixelAt(game.Shot("ended.png"), 100, 240), kMovieSecond));
  EXPECT_TRUE(NearColour(PixelAt(game.Shot("looped.png"), 100, 240), kMovieFirstLeft));
  EXPECT_FALSE(run.engine().sound.movie.active);
}

// An asynchronous movie stays on top of the game's picture: an effect that redraws the screen
// after the movie has ended leaves its last picture in the movie's rectangle.
TEST(MovieCommands, EndedAsynchronousMovieKeepsItsPictureOverAnEffect) {
  MovieGame game;
  const ScriptRun run = game.Run(
      "movie \"m.avi\",pos,0,0,320,240,async\nwait 2500\nbg #0000ff,10,300\nwait 1000\nmovie stop",
      "wait 3200\nscreenshot kept.png\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface kept = game.Shot("kept.png");
  ASSERT_EQ(kept.width, 640);
  EXPECT_TRUE(NearColour(PixelAt(kept, 100, 100), kMovieSecond));
  EXPECT_EQ(PixelAt(kept, 500, 400), 0x0000FFu);
}

// `movie stop` leaves the game's current picture where the movie was: what the game drew while
// the movie played (between frames, or right before the stop) is not lost.
struct StopCase {
  const char* name;
  const char* body;
};

class MovieStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(MovieStopTest, ShowsTheGamesCurrentPicture) {
  MovieGame game;
  const ScriptRun run = game.Run(GetParam().body);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface& shown = run.test->platform.Presented();
  EXPECT_EQ(PixelAt(shown, 100, 100), 0x0000FFu);
  EXPECT_EQ(PixelAt(shown, 500, 400), 0x0000FFu);
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 300, 200), 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovieStopTest,
    testing::Values(
        StopCase{"AfterAnEffectWhileItPlays",
                 "movie \"m.avi\",pos,0,0,320,240,async\nwait 500\nbg #0000ff,10,300\nwait 500\n"
                 "movie stop"},
        StopCase{"AfterAnEffectOnceItEnded",
                 "movie \"m.avi\",pos,0,0,320,240,async\nwait 2500\nbg #0000ff,10,300\n"
                 "wait 500\nmovie stop"},
        StopCase{"RightAfterAPictureChange",
                 "movie \"m.avi\",pos,0,0,320,240,async\nwait 500\nbg #0000ff,1:movie stop"}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// A new movie while an asynchronous one plays replaces it.
TEST(MovieCommands, NewMovieReplacesAnAsynchronousOne) {
  MovieGame game;
  const ScriptRun run = game.Run(
      "movie \"m.avi\",async,loop\nwait 100\nresettimer\nmpegplay \"movie\\silent.mpg\",0\n"
      "gettimer %0\nwait 3000");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_NEAR(run.Num(0), 2000, 60);
  EXPECT_FALSE(run.engine().sound.movie.active);
}

// `movie` followed by a word starting with "s" and no movie playing reads nothing: the word
// runs as the next statement (here a user command).
TEST(MovieCommands, StopWithoutAMovieRunsTheWordAsTheNextStatement) {
  MovieGame game;
  const ScriptRun run =
      game.Run("movie stop\nmov %0,2\nend\n*stop\nmov %1,7\nreturn", "", "defsub stop");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 7);
  EXPECT_EQ(run.Num(0), 2);
}

TEST(MovieCommands, ArchivedMoviePlaysFromMemory) {
  MovieGame game;
  game.dir.Write("arc.vpk", ArchiveBytes({Stored("cut\\in.avi", TestMovieBytes("avi"))}));
  const ScriptRun run = game.Run("resettimer\nmpegplay2 %1,\"cut\\in.avi\",0\ngettimer %0",
                                 "wait 500\nscreenshot a.png\n", "vpk");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 1);
  EXPECT_NEAR(run.Num(0), 2000, 60);
  EXPECT_TRUE(NearColour(PixelAt(game.Shot("a.png"), 100, 240), kMovieFirstLeft));
}

struct OutcomeCase {
  const char* define;
  const char* body;
  const char* caption;  // empty: no error
  const char* message;
  int32_t result;  // %1 when there is no error
};

TEST(MovieCommands, MissingBrokenAndMisspelledMovies) {
  const OutcomeCase cases[] = {
      {"", "mpegplay2 %1,\"none.avi\",0", "ロードエラー", "ファイルnone.aviを開けません。", 0},
      {"", "movie \"none.avi\"", "ロードエラー", "ファイルnone.aviを開けません。", 0},
      {"noloaderror", "mpegplay2 %1,\"none.avi\",0\nmov %2,1", "", "", 1},
      {"noloaderror", "movie \"none.avi\",click\nmov %1,3", "", "", 3},
      {"", "mpegplay2 %1,\"broken.avi\",0", "", "", 0},
      {"", "avi \"broken.avi\",0\nmovie \"broken.avi\",loop\nmov %1,4", "", "", 4},
      {"", "mpegplay2 1,\"m.avi\",0", "構文エラー", "mpegplay2の第一引数は数字変数です。", 0},
      {"", "movie \"m.avi\",fast", "エラー", "movie命令に与えるパラメータが間違っています。", 0},
      {"", "movie \"m.avi\",async\nmovie sto", "エラー", "movie命令への指定が間違っています。", 0},
      {"", "swf\nmov %1,5", "", "", 5},
  };
  for (const OutcomeCase& c : cases) {
    MovieGame game;
    const ScriptRun run = game.Run(c.body, "", c.define);
    EXPECT_EQ(run.ErrorCaption(), c.caption) << c.body;
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.body;
    if (!run.error) {
      EXPECT_EQ(run.Num(1), c.result) << c.body;
    }
  }
}

}  // namespace
