// End-to-end: `vesk --check` finds every fault planted in a small game, passes the demo, and
// refuses a folder that does not exist.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(CheckEndToEnd, FindsThePlantedFaultsWithFileAndLine) {
  const ProgramRun run = RunVesk({"--check", VESK_FIXTURES "/check_game"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out,
            "0.txt:11: unknown command \"fadeto\"\n"
            "0.txt:13: label *epilogue does not exist\n"
            "0.txt:15: label *maybe does not exist\n"
            "0.txt:18: file not found: \"cg/moon.bmp\"\n"
            "0.txt:20: next without a for before it\n"
            "0.txt:22: file not found: \"se/bell.wav\"\n"
            "1.txt:3: for without a matching next\n");
}

TEST(CheckEndToEnd, TheDemoPasses) {
  const ProgramRun run = RunVesk({"--check", VESK_DEMO_GAME});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "no problems found\n");
}

TEST(CheckEndToEnd, AMissingFolderIsAUsageError) {
  ScratchDir scratch;
  const ProgramRun run = RunVesk({"--check", scratch.Path() + "/nowhere"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot check the game folder"), std::string::npos) << run.err;
}

}  // namespace
