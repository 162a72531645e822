// End-to-end: the vesk program on small game folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/os.h"
#include "platform/png.h"
#include "support/test_game.h"

namespace {

// The folder is empty, so the run fails before there is a script position to report, and the
// absence of "line:" checks that. The same failure must reach the user twice: on stderr with the
// folder's path, and on stdout as the headless form of a message box.
TEST(StartupEndToEnd, FolderWithoutScriptSaysSoWithoutALocation) {
  ScratchDir game;
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ロードエラー: スクリプトが見つかりません"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(game.Path()), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("line:"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("messagebox: ロードエラー | スクリプトが見つかりません"),
            std::string::npos)
      << run.out;
}

// A bind mount of a folder, made and removed by the test; mounting needs root.
class BindMount {
 public:
  // A mount that fails is not an error here. The shell's complaint is dropped and mounted_ stays
  // false, so the caller has to ask Mounted() before it uses the second path.
  BindMount(const std::string& from, const std::string& to) : to_(to) {
    std::filesystem::create_directories(to);
    mounted_ = std::system(("mount --bind '" + from + "' '" + to + "' 2>/dev/null").c_str()) == 0;
  }
  // Unmounts only what this object mounted; without the check a failed mount would end in an
  // umount of a plain folder.
  ~BindMount() {
    if (mounted_) std::system(("umount '" + to_ + "'").c_str());
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string to_;
  bool mounted_ = false;
};

// Another path to a running game's folder, from another session: still the same game.
TEST(StartupEndToEnd, TheSameFolderByAnotherPathOrSessionIsRefused) {
  ScratchDir scratch;
  const std::string game = scratch.Path() + "/game";
  std::filesystem::create_directories(game);
  std::ofstream(game + "/0.txt") << "*define\ngame\n*start\nend\n";
  std::filesystem::create_symlink(game, scratch.Path() + "/link");
  // Declared after scratch, so it is destroyed first: the mount is gone before the folder that
  // holds the mount point goes away.
  BindMount bound(game, scratch.Path() + "/bound");
  std::vector<std::string> paths = {game, scratch.Path() + "/link"};
  if (bound.Mounted()) paths.push_back(scratch.Path() + "/bound");
  InstanceLock running;
  // The test process itself holds the lock, under the direct path, so each program run in the loop
  // is the second instance of the game.
  ASSERT_TRUE(running.Acquire(game));
  for (const std::string& path : paths) {
    // A fresh runtime folder for each run stands for another session, so the refusal cannot rest
    // on a file shared through that folder.
    ScratchDir otherSession;
    const ProgramRun again = RunVesk({"--headless", path}, otherSession.Path());
    EXPECT_EQ(again.status, 1) << path;
    EXPECT_NE(again.err.find("同時に二つ実行しないでください"), std::string::npos) << path;
  }
  // The skip comes after the loop, so the direct path and the symbolic link have been checked even
  // where mounting is not allowed.
  if (!bound.Mounted()) GTEST_SKIP() << "a bind mount needs root; the other paths were refused";
}

// Runs that end leave no lock file behind, in the session's runtime folder or elsewhere.
TEST(StartupEndToEnd, ALockFileIsRemovedAtExit) {
  ScratchDir runtimeDir, game;
  game.Write("0.txt", "*define\ngame\n*start\nend\n");
  const std::string lock = InstanceLockPath(game.Path());
  // An empty path would make the later existence check pass without testing anything.
  ASSERT_FALSE(lock.empty());
  // The runs follow one another on the same game, so one that left it locked would also show as a
  // non-zero status in the next.
  for (int run = 0; run < 3; ++run) {
    const ProgramRun ended = RunVesk({"--headless", game.Path()}, runtimeDir.Path());
    ASSERT_EQ(ended.status, 0) << ended.err;
  }
  EXPECT_FALSE(std::filesystem::exists(lock));
  for (const auto& entry : std::filesystem::directory_iterator(runtimeDir.Path()))
    EXPECT_NE(entry.path().extension(), ".lock") << entry.path();
}

TEST(StartupEndToEnd, SameGameTwiceIsRefusedAnotherGameRunsBesideIt) {
  ScratchDir runtimeDir;
  ScratchDir first, second;
  first.Write("0.txt", "*define\ngame\n*start\nend\n");
  second.Write("0.txt", "*define\ngame\n*start\nend\n");
  // Held until the test ends, so the other game's run below also happens while the first game is
  // locked.
  InstanceLock running;
  ASSERT_TRUE(running.Acquire(first.Path()));
  const ProgramRun again = RunVesk({"--headless", first.Path()}, runtimeDir.Path());
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.out.find("messagebox: 起動エラー | 同時に二つ実行しないでください"),
            std::string::npos)
      << again.out;
  EXPECT_NE(again.err.find("起動エラー: 同時に二つ実行しないでください"), std::string::npos)
      << again.err;
  const ProgramRun beside = RunVesk({"--headless", second.Path()}, runtimeDir.Path());
  EXPECT_EQ(beside.status, 0) << beside.out << beside.err;
}

// A wrong option shows the usage text; a wrong input file is named with its own message only.
TEST(StartupEndToEnd, UsageErrorsExitWithTwo) {
  ScratchDir game;
  game.Write("bad.input", "click 1\n");
  const struct {
    std::vector<std::string> args;
    bool usageText;
  } cases[] = {
      {{"--bogus"}, true},
      {{"--timeout", "soon"}, true},
      {{"--headless", "--input", game.Path() + "/bad.input", game.Path()}, false},
      {{"--headless", "--input", game.Path() + "/missing.input", game.Path()}, false},
      {{"a", "b"}, true},
      {{"--headless", "--clock", "2001-02-30T00:00:00"}, true},
      {{"--headless", "--seed", "-1"}, true},
      {{"--seed", "1"}, true},  // the headless run's sources only
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunVesk(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    // Compares both ways: a wrong option must show the usage text, and a wrong input file must not
    // bring it up.
    EXPECT_EQ(run.err.find("Usage: vesk") != std::string::npos, c.usageText) << run.err;
  }
  EXPECT_NE(RunVesk({"--headless", "--input", game.Path() + "/bad.input", game.Path()})
                .err.find("line 1"),
            std::string::npos);
}

// The script holds nothing but its mode line, so the run ends with status 1. The screenshot must
// be written all the same, at the 800 x 600 that line asked for.
TEST(StartupEndToEnd, ScreenshotOnExitHasTheScreenSize) {
  ScratchDir game;
  game.Write("0.txt", ";mode800\n");
  const std::string shot = game.Path() + "/shot.png";
  EXPECT_EQ(RunVesk({"--headless", "--screenshot", shot, game.Path()}).status, 1);
  auto picture = ReadPng(shot);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 800);
  EXPECT_EQ(picture->height, 600);
}

// The headless wall clock and random numbers are the ones the command line chose.
TEST(StartupEndToEnd, TheHeadlessClockAndSeedAreChosenOnTheCommandLine) {
  ScratchDir game;
  std::string script =
      "*define\ngame\n*start\ndate %1,%2,%3:time %4,%5,%6:rnd %7,32768:rnd %8,32768\n";
  // Copies each of %1 to %8 into $0 as text and shows it in a box titled "v", which a headless run
  // prints to stdout as "messagebox: v | " and the number.
  for (int i = 1; i <= 8; ++i) script += "itoa $0,%" + std::to_string(i) + ":mesbox $0,\"v\"\n";
  game.Write("0.txt", script + "end\n");
  // Joins the expected boxes into one block, so a single find checks the values, their order and
  // that nothing is printed between them.
  auto shown = [](const std::vector<int>& values) {
    std::string lines;
    for (int value : values) lines += "messagebox: v | " + std::to_string(value) + "\n";
    return lines;
  };
  const ProgramRun chosen =
      RunVesk({"--headless", "--clock", "2027-12-31T23:59:58", "--seed", "7", game.Path()});
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  // The year comes back as two digits, 2027 as 27. The last two values are the random numbers that
  // seed 7 gives.
  EXPECT_NE(chosen.out.find(shown({27, 12, 31, 23, 59, 58, 19564, 9806})), std::string::npos)
      << chosen.out;
  // Without the options the values are fixed too, not taken from the real clock: date 1, 2, 3,
  // time 4, 5, 6 and random numbers 0 and 21468.
  const ProgramRun fixed = RunVesk({"--headless", game.Path()});
  EXPECT_NE(fixed.out.find(shown({1, 2, 3, 4, 5, 6, 0, 21468})), std::string::npos) << fixed.out;
}

TEST(StartupEndToEnd, HelpAndVersion) {
  EXPECT_EQ(RunVesk({"--help"}).status, 0);
  EXPECT_NE(RunVesk({"--help"}).out.find("--headless"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // output begins with "vesk ".
  EXPECT_EQ(RunVesk({"--version"}).out.rfind("vesk ", 0), 0u);
}

}  // namespace
