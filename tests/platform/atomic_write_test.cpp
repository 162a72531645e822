// Writing a file atomically: the new content replaces the old whole, leftovers of a killed
// write and planted links do not get in the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
