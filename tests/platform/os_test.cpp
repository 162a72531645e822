#include "platform/os.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

// The fallback runtime folder in /tmp is used only when nobody else could have planted it.
TEST(OsTest, PrivateDirectoryIsARealDirectoryClosedToOthers) {
  ScratchDir dir;
  const std::string mine = dir.Path() + "/mine", open = dir.Path() + "/open";
  fs::create_directory(mine);
  fs::create_directory(open);
  fs::permissions(mine, fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(open, fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec,
                  fs::perm_options::replace);
  fs::create_directory_symlink(mine, dir.Path() + "/link");
  EXPECT_TRUE(IsPrivateDirectory(mine));
  EXPECT_FALSE(IsPrivateDirectory(open));
  EXPECT_FALSE(IsPrivateDirectory(dir.Path() + "/link"));
  EXPECT_FALSE(IsPrivateDirectory(dir.Path() + "/missing"));
}

}  // namespace
