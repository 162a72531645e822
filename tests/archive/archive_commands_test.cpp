// The archive commands in a running game.
#include <gtest/gtest.h>

#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "archive_fixture.h"
#include "support/script_runner.h"

namespace {

TEST(ArchiveCommandsTest, DefineBlockSettings) {
  const ScriptRun run = RunScript(
      "*define\nvp2:vp3\nvpkdir \"Data\\\"\naddvpkdir \"more/\"\n"
      "arc \"Game.ARC|C:\\Tools\\VESKUNARC.DLL\"\nfilelog\ngame\n*start\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const ArchiveState& archive = run.engine().archive;
  EXPECT_TRUE(archive.enabled);
  EXPECT_TRUE(archive.prefixOneByte);
  EXPECT_TRUE(archive.prefixTwoBytes);
  // The two prefixes add up: one byte from one setting and two from the other give 3.
  EXPECT_EQ(ArchivePrefixLength(archive), 3);
  // The trailing separator is dropped, whether the script wrote a backslash or a slash.
  EXPECT_EQ(archive.primaryDir, "Data");
  EXPECT_EQ(archive.secondaryDir, "more");
  // The whole argument is stored in lower case, the plugin path as well as the archive name.
  EXPECT_EQ(archive.game.pluginList, std::vector<std::string>{"game.arc|c:\\tools\\veskunarc.dll"});
  EXPECT_TRUE(archive.fileLog);
}

TEST(ArchiveCommandsTest, AddVpkDirWorksAfterTheDefineBlockAndVpkOnlyInIt) {
  const ScriptRun later = RunScript("*define\ngame\n*start\naddvpkdir \"extra\"\nend\n");
  ASSERT_FALSE(later.error) << later.ErrorMessage();
  EXPECT_EQ(later.engine().archive.secondaryDir, "extra");
  // Here vpk comes after the define block, so archives must stay disabled.
  const ScriptRun vpk = RunScript("*define\ngame\n*start\nvpk\nend\n");
  EXPECT_FALSE(vpk.engine().archive.enabled);
}

TEST(ArchiveCommandsTest, FiftyFirstArcLineIsAnError) {
  std::string script = "*define\n";
  // Counting from 0 to 50 gives 51 lines: fifty fill the list, and the last reports the error
  // without being added.
  for (int i = 0; i < 51; ++i) script += "arc \"a" + std::to_string(i) + ".arc|x.dll\"\n";
  const ScriptRun run = RunScript(script + "game\n*start\nend\n");
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_EQ(run.ErrorMessage(), "SPI設定が多すぎます。");
  EXPECT_EQ(run.engine().archive.game.pluginList.size(), 50u);
}

TEST(ArchiveCommandsTest, GameFindsItsDataInTheArchivesItNames) {
  ScratchDir dir;
  // The archive is written with a one-byte prefix, which vp2 in the script must match for its
  // index to be read.
  dir.Write("data/arc.vpk", ArchiveBytes({Lzss("bgm\\title.txt", "from the archive")}, 1));
  const ScriptRun run = RunScriptIn(dir, "*define\nvp2\nvpkdir \"DATA\"\ngame\n*start\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Case and separator both differ from the stored bgm\title.txt, and DATA differs from the folder
  // data, yet the lookup must succeed.
  EXPECT_EQ(ReadDataFile(run.engine(), "BGM/Title.txt"), "from the archive");
}

}  // namespace
