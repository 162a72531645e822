// Writing a file atomically: the new content replaces the old whole, leftovers of a killed
// write and planted links do not get in the way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/test_game.h"

namespace {

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  dir.Write("a.dat", "old");
  dir.Write("a.dat.tmp", "left by a write that was killed");
  ASSERT_TRUE(WriteFileAtomically("a.dat", "new content"));
  EXPECT_EQ(dir.Read("a.dat"), "new content");
  EXPECT_FALSE(dir.Exists("a.dat.tmp"));
}

TEST(AtomicWrite, APlantedLinkIsNotFollowed) {
  ScratchDir dir;
  dir.Write("victim", "keep me");
  ASSERT_EQ(symlink((dir.Path() + "/victim").c_str(), (dir.Path() + "/a.dat.tmp").c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically("a.dat", "save"));
  EXPECT_EQ(dir.Read("victim"), "keep me");
  EXPECT_EQ(dir.Read("a.dat"), "save");
}

TEST(AtomicWrite, AFailureKeepsThePreviousFile) {
  ScratchDir dir;
  dir.Write("a.dat", "previous");
  std::filesystem::create_directory(dir.Path() + "/a.dat.tmp");
  EXPECT_FALSE(WriteFileAtomically("a.dat", "new"));
  EXPECT_EQ(dir.Read("a.dat"), "previous");
  EXPECT_FALSE(WriteFileAtomically("no-such-folder/a.dat", "new"));
}

// A write that meets a fault after one of its steps: the file holds the old content or the
// new one, whole, never a mix or nothing, and a failed write says so.
struct FaultCase {
  const char* name;
  WriteStep step;
  WriteFault fault;
  bool reportsSuccess;
  const char* expected;  // the file's content afterwards
};

class AtomicWriteFault : public testing::TestWithParam<FaultCase> {
 protected:
  void TearDown() override { InjectWriteFault(WriteStep::Open, WriteFault::None); }
};

constexpr const char* kOld = "the old content, whole";
const std::string kNew(100000, 'n');  // more than one write call may take

// The write in a child process, so that a stopping fault kills the child alone; its exit
// status says whether the write succeeded (0), failed (1) or was killed.
int WriteInChild(const FaultCase& c) {
  const pid_t child = fork();
  if (child == 0) {
    InjectWriteFault(c.step, c.fault);
    _exit(WriteFileAtomically("a.dat", kNew) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST_P(AtomicWriteFault, LeavesTheOldOrTheNewFileWhole) {
  const FaultCase& c = GetParam();
  ScratchDir dir;
  dir.Write("a.dat", kOld);
  const int status = WriteInChild(c);
  const std::string expected = c.expected == std::string("new") ? kNew : kOld;
  EXPECT_EQ(dir.Read("a.dat"), expected);
  if (c.fault == WriteFault::Stop) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status) == 0, c.reportsSuccess);
    EXPECT_FALSE(dir.Exists("a.dat.tmp")) << "a failed write leaves no temporary file";
  }
  // The next write after a crash or a failure replaces the file as usual.
  ASSERT_TRUE(WriteFileAtomically("a.dat", "after"));
  EXPECT_EQ(dir.Read("a.dat"), "after");
  EXPECT_FALSE(dir.Exists("a.dat.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, AtomicWriteFault,
    testing::Values(
        FaultCase{"FailAfterOpen", WriteStep::Open, WriteFault::Fail, false, "old"},
        FaultCase{"FailAfterWrite", WriteStep::Write, WriteFault::Fail, false, "old"},
        FaultCase{"FailAfterSync", WriteStep::Sync, WriteFault::Fail, false, "old"},
        FaultCase{"FailAfterRename", WriteStep::Rename, WriteFault::Fail, false, "new"},
        FaultCase{"FailAfterFolderSync", WriteStep::FolderSync, WriteFault::Fail, false, "new"},
        FaultCase{"StopAfterOpen", WriteStep::Open, WriteFault::Stop, false, "old"},
        FaultCase{"StopAfterWrite", WriteStep::Write, WriteFault::Stop, false, "old"},
        FaultCase{"StopAfterSync", WriteStep::Sync, WriteFault::Stop, false, "old"},
        FaultCase{"StopAfterRename", WriteStep::Rename, WriteFault::Stop, false, "new"},
        FaultCase{"StopAfterFolderSync", WriteStep::FolderSync, WriteFault::Stop, false, "new"},
        FaultCase{"NoFault", WriteStep::Open, WriteFault::None, true, "new"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
