// The debug window's command trace and the trace log "debuglog.txt".
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/encoding.h"
#include "support/script_runner.h"

namespace {

constexpr const char* kTracedGame =
    "*define\ncreatedebugwindow\ngame\n*start\ndebuglog 1\nmov %0,5\n_mov %1,%0\nend\n";

TEST(DebugTraceTest, LogHoldsEachCommandWithItsLineAndTheVariableReads) {
  ScratchDir dir;
  const ScriptRun run = RunScriptIn(dir, kTracedGame);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::string log = SjisToUtf8(dir.Read("debuglog.txt"));
  EXPECT_EQ(log,
            "0.txt line:6 命令:mov\r\n> mov %0,5\n\r\n"
            "0.txt line:7 命令:_mov\r\n> _mov %1,%0\n\r\n"
            "数字変数%0へアクセス：値5\r\n"
            "0.txt line:8 命令:end\r\n> end\n\r\n");
  // The view shows the last command with the reads made for it.
  EXPECT_EQ(SjisToUtf8(run.engine().kernel.debug.traceText), "0.txt line:8 命令:end\r\n> end\n");
}

// The game folder's own "debuglog.txt" that is a link to a file outside is left alone.
TEST(DebugTraceTest, ALogLinkedOutOfTheGameFolderIsNotWritten) {
  ScratchDir outside;
  outside.Write("victim.txt", "keep");
  ScratchDir dir;
  std::filesystem::create_symlink(outside.Path() + "/victim.txt", "debuglog.txt");
  const ScriptRun run = RunScriptIn(dir, kTracedGame);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(outside.Read("victim.txt"), "keep");
}

TEST(DebugTraceTest, NothingIsTracedWithoutTheDebugWindow) {
  ScratchDir dir;
  const ScriptRun run =
      RunScriptIn(dir, "*define\ngame\n*start\ndebuglog 1\nmov %0,5\nmov %1,%0\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(dir.Exists("debuglog.txt"));
  EXPECT_TRUE(run.engine().kernel.debug.traceText.empty());
}

}  // namespace
