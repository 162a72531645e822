// End-to-end: `vesk --check` finds every fault planted in a small game, passes the demo and
// every game the tests play, and refuses a folder that does not exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/encoding.h"
#include "support/long_game.h"
#include "support/plugin_game.h"
#include "support/test_game.h"
#include "support/whole_play.h"

namespace {

// Each test runs the program with --check on one folder and compares its exit status and text: 1
// with a list of faults, 0 with a single line, or 2 with a message on the error stream.
TEST(CheckEndToEnd, FindsThePlantedFaultsWithFileAndLine) {
  const ProgramRun run = RunVesk({"--check", VESK_FIXTURES "/check_game"});
  EXPECT_EQ(run.status, 1) << run.err;
  // The whole output is compared, so an extra, missing or reordered report fails, and moving lines
  // in the fixture's scripts means renumbering here.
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

// The folder goes into the failure messages because one test calls this for several games in a
// loop.
void ExpectCheckPasses(const std::string& folder) {
  const ProgramRun run = RunVesk({"--check", folder});
  EXPECT_EQ(run.status, 0) << folder << "\n" << run.out << run.err;
  EXPECT_EQ(run.out, "no problems found\n") << folder;
}

TEST(CheckEndToEnd, EveryGameTheTestsPlayPasses) {
  ScratchDir logic, longGame, showcase;
  // Only 0.txt is converted from UTF-8 to Shift-JIS; the other files are copied byte for byte.
  for (const auto& [name, bytes] : ReadGameFiles(VESK_FIXTURES "/logic_game"))
    logic.Write(name, name == "0.txt" ? Utf8ToSjis(bytes) : bytes);
  for (const auto& [name, bytes] : LongGameFiles()) longGame.Write(name, bytes);
  WriteShowcaseGame(showcase);
  for (const ScratchDir* game : {&logic, &longGame, &showcase}) ExpectCheckPasses(game->Path());
}

TEST(CheckEndToEnd, AMissingFolderIsAUsageError) {
  ScratchDir scratch;
  // The scratch folder is fresh and nothing creates "nowhere" in it, so the path cannot exist.
  const ProgramRun run = RunVesk({"--check", scratch.Path() + "/nowhere"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot check the game folder"), std::string::npos) << run.err;
}

}  // namespace
