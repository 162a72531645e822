// End-to-end: the vesk program on small game folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/png.h"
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

TEST(StartupEndToEnd, SecondCopyIsRefusedWhileTheLockIsHeld) {
  ScratchDir game;
  const std::string runtime = game.Path() + "/runtime";
  game.Write("runtime/.keep", "");
  const int fd = open((runtime + "/MutexDesu2.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const ProgramRun run = RunVesk({"--headless", game.Path()}, runtime);
  close(fd);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("messagebox: 起動エラー | 同時に二つ実行しないでください"),
            std::string::npos)
      << run.out;
}

TEST(StartupEndToEnd, UsageErrorsExitWithTwo) {
  ScratchDir game;
  game.Write("bad.input", "click 1\n");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"},
           {"--timeout", "soon"},
           {"--headless", "--input", game.Path() + "/bad.input", game.Path()},
           {"--headless", "--input", game.Path() + "/missing.input", game.Path()},
           {"a", "b"}}) {
    const ProgramRun run = RunVesk(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find("Usage: vesk"), std::string::npos);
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
