// The sample plug-ins in the real window (skipped without a display): the game using every kind
// runs to its end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/plugin_game.h"

namespace {

TEST(SdlPluginProgram, GameUsingEveryPluginKindRunsToItsEnd) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ScratchDir game;
  WriteShowcaseGame(game);
  const ProgramRun run = RunVesk({"--timeout", "20000", game.Path()});
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace
