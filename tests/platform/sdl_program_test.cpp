// The vesk program on the SDL platform, on a real display (skipped without one): the error box
// of a folder without a script is answered by scripted input, never shown, and the run ends as
// a fatal error.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/test_game.h"

namespace {

TEST(SdlProgram, FolderWithoutScriptEndsWithTheErrorBoxAnswered) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ScratchDir game;
  game.Write("answers.input", "answer ok\n");
  const ProgramRun run =
      RunVesk({"--timeout", "20000", "--input", game.Path() + "/answers.input", game.Path()});
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("スクリプトが見つかりません"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("messagebox:"), std::string::npos) << "the headless report: " << run.out;
}

// SIGTERM reaches the engine (not SDL's own handler) even while the script never waits: the
// game ends as after a confirmed close, its global variables written.
TEST(SdlProgram, StopSignalEndsABusyWindowedGame) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ScratchDir game;
  game.Write("0.txt",
             "*define\nglobalon\ngame\n*start\nmov %250,7\nfilecreate \"started\"\n"
             "*l\ngoto *l\n");
  const StartedVesk started = StartVesk({"--timeout", "20000", game.Path()});
  ASSERT_GT(started.pid, 0);
  for (int i = 0; i < 1000 && !game.Exists("started"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(started.pid, SIGTERM);
  const ProgramRun run = FinishVesk(started);
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(game.Exists("gloval.sav"));
}

}  // namespace
