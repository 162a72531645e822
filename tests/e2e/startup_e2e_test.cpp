// End-to-end: the vesk program on small game folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

#include "platform/png.h"
#include "shell/lifetime.h"
#include "support/test_game.h"

namespace {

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

// Holds the single-instance lock of a game folder as a running copy would.
class HeldLock {
 public:
  HeldLock(const std::string& runtime, const std::string& folder) {
    const std::string name = InstanceLockName(std::filesystem::canonical(folder).string());
    fd_ = open((runtime + "/" + name + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    locked_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldLock() {
    if (fd_ >= 0) close(fd_);
  }
  bool Locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};

TEST(StartupEndToEnd, SameGameTwiceIsRefusedAnotherGameRunsBesideIt) {
  ScratchDir runtimeDir;
  ScratchDir first, second;
  first.Write("0.txt", "*define\ngame\n*start\nend\n");
  second.Write("0.txt", "*define\ngame\n*start\nend\n");
  HeldLock running(runtimeDir.Path(), first.Path());
  ASSERT_TRUE(running.Locked());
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
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunVesk(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_EQ(run.err.find("Usage: vesk") != std::string::npos, c.usageText) << run.err;
  }
  EXPECT_NE(RunVesk({"--headless", "--input", game.Path() + "/bad.input", game.Path()})
                .err.find("line 1"),
            std::string::npos);
}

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

TEST(StartupEndToEnd, HelpAndVersion) {
  EXPECT_EQ(RunVesk({"--help"}).status, 0);
  EXPECT_NE(RunVesk({"--help"}).out.find("--headless"), std::string::npos);
  EXPECT_EQ(RunVesk({"--version"}).out.rfind("vesk ", 0), 0u);
}

}  // namespace
