// The window title: the script's `caption`, else "Vesk" and the game folder's name.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/script_runner.h"

namespace {

TEST(WindowTitleTest, CaptionElseVeskAndTheFolderName) {
  const ScriptRun plain = RunScript(GameScript("", ""));
  const std::string folder = std::filesystem::path(plain.dir->Path()).filename().string();
  EXPECT_EQ(plain.test->platform.Title(), "Vesk - " + folder);
  const ScriptRun captioned = RunScript(GameScript("caption \"物語\"", ""));
  EXPECT_EQ(captioned.test->platform.Title(), "物語");
}

}  // namespace
