// The files that outlive a run: the player's settings, the read history and the name logs
// survive a restart; short or damaged files leave defaults, never a crash.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "save/field_codec.h"
#include "save/persistent.h"
#include "save/save_paths.h"
#include "script/name_log.h"
#include "support/script_runner.h"
#include "ui/ui_test_run.h"

namespace {

TEST(EnvironmentFile, SettingsSurviveARestart) {
  TestEngine first;
  Engine& before = *first.engine;
  before.ui.menu.textSpeed = 0;
  before.ui.menu.pageMode = true;
  before.ui.menu.soundOn = false;
  before.ui.menu.readSkip = true;
  before.text.game.selectedFace = Utf8ToSjis("ＭＳ 明朝");
  before.save.saveDirectory = "saves";
  before.text.wait.autoTime = 0;
  const std::string file = EnvironmentFile(before);
  std::string stored;
  AppendInt(stored, 99999);
  EXPECT_TRUE(file.ends_with(stored)) << "an automatic-mode time of 0 is stored as 99999";
  EXPECT_EQ(SaveDirectoryOfEnvironment(file), "saves");

  TestEngine second;
  Engine& after = *second.engine;
  after.text.wait.autoTime = 1000;
  ApplyEnvironmentFile(after, file);
  EXPECT_EQ(after.ui.menu.textSpeed, 0);
  EXPECT_TRUE(after.ui.menu.pageMode);
  EXPECT_FALSE(after.ui.menu.soundOn);
  EXPECT_TRUE(after.ui.menu.readSkip);
  EXPECT_EQ(after.text.game.selectedFace, Utf8ToSjis("ＭＳ 明朝"));
  EXPECT_EQ(after.text.window.currentFace, Utf8ToSjis("ＭＳ 明朝"));
  EXPECT_EQ(after.text.wait.autoTime, 0);
}

TEST(EnvironmentFile, ShortFilesKeepTheDefaults) {
  const std::string whole = [] {
    TestEngine t;
    t.engine->ui.menu.textSpeed = 2;
    return EnvironmentFile(*t.engine);
  }();
  for (size_t length = 0; length < whole.size(); ++length) {
    TestEngine t;
    Engine& engine = *t.engine;
    ApplyEnvironmentFile(engine, whole.substr(0, length));
    EXPECT_EQ(engine.text.wait.autoTime, 1000) << length;  // the last field, never reached
    EXPECT_EQ(engine.ui.menu.textSpeed, length >= 12 ? 2 : 1) << length;
    EXPECT_TRUE(engine.ui.menu.soundOn) << length;
  }
}

TEST(ReadHistory, CoversTheScriptAndSurvivesARestart) {
  ScratchDir dir;
  // 1001 bytes of script: a history of 125 bytes, offset 1000 never recorded.
  const std::string script = GameScript("kidokuskip", ";" + std::string(864, 'x'));
  {
    ScriptRun first = RunScriptIn(dir, script);
    ASSERT_FALSE(first.error) << first.ErrorMessage();
    ASSERT_EQ(first.engine().script.buffer.size(), 1001u);
    ASSERT_EQ(first.engine().save.readHistory.size(), 125u);
    WritePersistentFiles(first.engine());
  }
  const std::string written = dir.Read("kidoku.dat");
  ASSERT_EQ(written.size(), 125u);
  EXPECT_NE(written, std::string(125, '\0'));
  // A longer file from an older script gives only what the history covers.
  dir.Write("kidoku.dat", std::string(300, '\xff'));
  ScriptRun second = RunScriptIn(dir, script);
  ASSERT_FALSE(second.error) << second.ErrorMessage();
  EXPECT_EQ(second.engine().save.readHistory, std::vector<uint8_t>(125, 0xff));
}

// Read-text-only skipping is on from the start: the skip mode stops at the first unread page.
TEST(ReadHistory, SkipModeStopsAtUnreadTextFromTheStart) {
  ScriptRun run =
      RunWithInput(GameScript("kidokuskip", "あ@\nい@\nisskip %1\nmov %2,1"), "key n\nclick 1 1\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 0);
  EXPECT_EQ(run.Num(2), 1);
}

TEST(NameLogFile, EntriesAreScrambledAndReadBack) {
  NameLog log;
  AddToLog(log, "START");
  AddToLog(log, "CG\\ROOM.BMP");
  const std::string file = NameLogFile(log);
  EXPECT_TRUE(file.starts_with("2\n\""));
  EXPECT_EQ(file.find("START"), std::string::npos);
  NameLog read;
  ASSERT_TRUE(ReadNameLogFile(read, file));
  EXPECT_EQ(read.entries, log.entries);
}

TEST(NameLogFile, DamagedFilesKeepWhatCameBefore) {
  const std::string one = NameLogFile([] {
    NameLog log;
    AddToLog(log, "A");
    return log;
  }());
  const std::string entry = one.substr(2);
  struct Case {
    const char* what;
    std::string file;
    size_t entriesKept;
  } cases[] = {
      {"no count line", "\"abc\"", 0},
      {"count not a number", "x\n" + entry, 0},
      {"count beyond the number range", "99999999999999999999999\n" + entry, 0},
      {"more entries counted than present", "3\n" + entry, 1},
      {"unterminated entry", "2\n" + entry + "\"abc", 1},
      {"entry over 511 bytes", "1\n\"" + std::string(512, 'a') + "\"", 0},
      {"huge count, few bytes", "2000000000\n" + entry, 1},
  };
  for (const Case& c : cases) {
    NameLog log;
    EXPECT_FALSE(ReadNameLogFile(log, c.file)) << c.what;
    EXPECT_EQ(log.entries.size(), c.entriesKept) << c.what;
  }
}

TEST(NameLogFile, TheLabelLogSurvivesARestartWhenKept) {
  ScratchDir dir;
  {
    ScriptRun first = RunScriptIn(dir, GameScript("labellog", "goto *seen\n*seen"));
    ASSERT_FALSE(first.error) << first.ErrorMessage();
    WritePersistentFiles(first.engine());
  }
  ASSERT_TRUE(dir.Exists("Veskllog.dat"));
  ScriptRun second = RunScriptIn(dir, GameScript("labellog", "mov %1,1"));
  EXPECT_TRUE(LogContains(second.engine().script.labelLog, "seen"));
  ScriptRun unkept = RunScriptIn(dir, GameScript("", "mov %1,1"));
  EXPECT_FALSE(LogContains(unkept.engine().script.labelLog, "seen"));
}

TEST(GameId, DiffersForTwoFoldersOfTheSameName) {
  EXPECT_NE(GameId("/opt/games/story"), GameId("/usr/share/games/story"));
  EXPECT_TRUE(GameId("/opt/games/story").starts_with("story-"));
  EXPECT_EQ(GameId("/opt/games/story"), GameId("/opt/games/story"));
  EXPECT_TRUE(GameId("/opt/games/..").starts_with("__-"));
}

}  // namespace
