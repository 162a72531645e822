// The vesk program on the SDL platform, on a real display (skipped without one): the error box
// of a folder without a script is answered by scripted input, never shown, and the run ends as
// a fatal error.
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
