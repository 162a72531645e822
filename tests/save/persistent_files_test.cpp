// The files that outlive a run: the player's settings, the read history and the name logs
// survive a restart; short or damaged files leave defaults, never a crash.
#include <gtest/gtest.h>

#include "kernel/game_id.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "save/field_codec.h"
#include "save/persistent.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "script/name_log.h"
#include "script/script_state.h"
#include "sound/sound_state.h"
#include "support/script_runner.h"
#include "support/text_script.h"
#include "text/text_state.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"
#include "ui/ui_test_run.h"

namespace {

// The file's bytes are the only link between the two engines, so a changed setting found in the
// second one must have travelled through them.
TEST(EnvironmentFile, SettingsSurviveARestart) {
  TestEngine first;
  Engine& before = *first.engine;
  before.text.choices.textSpeed = 0;
  before.text.choices.pageMode = true;
  before.sound.switches.soundOn = false;
  before.text.choices.readSkip = true;
  before.text.game.selectedFace = Utf8ToSjis("ＭＳ 明朝");
  before.save.saveDirectory = "saves";
  before.text.game.autoTime = 0;
  const std::string file = EnvironmentFile(before);
  std::string stored;
  // The auto time is the last field, so the file has to end in its four bytes. Zero gets a stored
  // number of its own because a stored 0 leaves the engine's default in place when the file is
  // applied.
  AppendInt(stored, 99999);
  EXPECT_TRUE(file.ends_with(stored)) << "an automatic-mode time of 0 is stored as 99999";
  // The save directory is read from the bytes alone, with no engine to apply them to.
  EXPECT_EQ(SaveDirectoryOfEnvironment(file), "saves");

  TestEngine second;
  Engine& after = *second.engine;
  // Starts from a value other than 0, so that the 0 checked at the end can only come from the
  // stored 99999.
  after.text.game.autoTime = 1000;
  ApplyEnvironmentFile(after, file);
  EXPECT_EQ(after.text.choices.textSpeed, 0);
  EXPECT_TRUE(after.text.choices.pageMode);
  EXPECT_FALSE(after.sound.switches.soundOn);
  EXPECT_TRUE(after.text.choices.readSkip);
  EXPECT_EQ(after.text.game.selectedFace, Utf8ToSjis("ＭＳ 明朝"));
  // Applying the file sets the face of the current text window as well as the player's choice;
  // checking one would not prove the other.
  EXPECT_EQ(after.text.window.currentFace, Utf8ToSjis("ＭＳ 明朝"));
  EXPECT_EQ(after.text.game.autoTime, 0);
}

// Two fonts the font menu lists, so that a face picks its item whatever the machine has.
const std::vector<std::string> kListedFaces = {"Alpha Mono", "Beta Mono"};

// Call this before the settings are applied or a menu click picks a font, because a face is
// matched to its place in this list: "Alpha Mono" is item 0 and "Beta Mono" item 1.
void ListFaces(Engine& engine) {
  engine.ui.fontChoices = kListedFaces;
  engine.ui.fontsListed = true;
}

// The player sets the levels, the bgm-down mode and the auto time through the commands, picks a
// font in the menu and a CD drive; the program ends, and a new one starts with all of them.
TEST(EnvironmentFile, ThePlayersSettingsComeBackInTheNextRun) {
  // The folder lives outside the block below, so it outlasts the first engine, which is destroyed
  // at the closing brace before the second one is built.
  ScratchDir dir;
  {
    // The three levels differ from one another, so two fields swapped in writing or reading would
    // show.
    dir.Write("0.txt", GameScript("",
                                  "voicevol 70:sevol 60:bgmvol 45:bgmdownmode 1\n"
                                  "automode_time 2500\nclick"));
    ScriptRun first = PlayText("menu 1\nclick 10 10", [](Engine& engine) {
      ListFaces(engine);
      engine.sound.game.cdDrive = "/dev/sr1";
    });
    ASSERT_FALSE(first.error) << first.ErrorMessage();
    // Stops here if the click missed the font menu, since the font checks of the second run would
    // then have nothing to prove.
    ASSERT_EQ(first.engine().ui.menu.fontItem, 1);
    WritePersistentFiles(first.engine());
  }
  // The second script only asks for the levels and sets none, so the answers have to come from the
  // stored settings.
  dir.Write("0.txt", GameScript("", "getvoicevol %1:getsevol %2:getbgmvol %3"));
  ScriptRun second;
  // The engine is made by hand because the fonts must be listed after it exists but before RunGame
  // starts the game.
  second.test = std::make_unique<TestEngine>();
  Engine& engine = second.engine();
  ListFaces(engine);
  RunGame(second);
  ASSERT_FALSE(second.error) << second.ErrorMessage();
  EXPECT_EQ(second.Num(1), 70);
  EXPECT_EQ(second.Num(2), 60);
  EXPECT_EQ(second.Num(3), 45);
  // The level in force is 55 while getbgmvol answers 45, so the command does not simply return
  // this field; both numbers are pinned to keep the two apart.
  EXPECT_EQ(engine.sound.game.levels.musicCurrent, 55);
  EXPECT_EQ(engine.sound.game.bgmDownMode, 1);
  EXPECT_EQ(engine.sound.game.cdDrive, "/dev/sr1");
  EXPECT_EQ(engine.text.game.autoTime, 2500);
  EXPECT_EQ(engine.text.game.selectedFace, "Beta Mono");
  EXPECT_EQ(engine.text.window.currentFace, "Beta Mono");
  EXPECT_EQ(engine.ui.menu.fontItem, 1);
}

// The fields of an envdata file, 1-14 in order.
struct Environment {
  // The members stand in file order. The designated initializers in the case table must follow the
  // same order, or they do not compile.
  int32_t fullScreen = 0, soundOn = 1, textSpeed = 1, pageMode = 0;
  std::string face{};
  int32_t cdOn = 1;
  std::string cdDrive{};
  int32_t voice = 0, effect = 0, music = 0, readSkip = 1, bgmDown = 0;
  std::string saveDirectory{};
  int32_t autoTime = 0;

  // Spells out the layout without asking EnvironmentFile, so the tests can hold the real writer
  // against it. Numbers take four bytes and texts end in a NUL: with all three texts empty, the 11
  // numbers and 3 NULs make 47 bytes.
  std::string Bytes() const {
    std::string out;
    for (const int32_t v : {fullScreen, soundOn, textSpeed, pageMode}) AppendInt(out, v);
    AppendText(out, face);
    AppendInt(out, cdOn);
    AppendText(out, cdDrive);
    for (const int32_t v : {voice, effect, music, readSkip, bgmDown}) AppendInt(out, v);
    AppendText(out, saveDirectory);
    AppendInt(out, autoTime);
    return out;
  }
};

TEST(EnvironmentFile, EachFileGivesItsSettings) {
  const std::string gothic = kDefaultFaceName;
  // What the engine should hold after the file is applied, which differs from the file where a
  // value is clamped, translated or ignored: a voice of -5 becomes 0, an effect level of 250
  // becomes 100, and an auto time of 99999 becomes 0.
  struct Applied {
    int voice, effect, music, bgmDown;
    std::string cdDrive;
    int autoTime;
    std::string face;
    int fontItem;
  };
  struct Case {
    const char* what;
    Environment file;
    Applied applied;
  } cases[] = {
      {"levels, drive and an auto time",
       {.face = "Alpha Mono",
        .cdDrive = "D:\\",
        .voice = 10,
        .effect = 20,
        .music = 30,
        .bgmDown = 1,
        .autoTime = 3000},
       {10, 20, 30, 1, "D:\\", 3000, "Alpha Mono", 0}},
      {"99999 is an auto time of 0",
       {.face = gothic, .autoTime = 99999},
       {0, 0, 0, 0, "", 0, gothic, menu::kDefaultFont}},
      {"an auto time of 0 keeps the default",
       {.face = gothic, .autoTime = 0},
       {0, 0, 0, 0, "", 1000, gothic, menu::kDefaultFont}},
      {"a negative auto time counts per character",
       {.face = "Beta Mono", .autoTime = -40},
       {0, 0, 0, 0, "", -40, "Beta Mono", 1}},
      {"a face the menu does not list",
       {.face = "Gamma", .music = 100, .autoTime = 500},
       {0, 0, 100, 0, "", 500, "Gamma", 7}},
      {"levels beyond the range are held inside it",
       {.voice = -5, .effect = 250, .music = 101},
       {0, 100, 100, 0, "", 1000, gothic, 7}},
  };
  for (const Case& c : cases) {
    // A fresh engine for each case keeps one file's settings from passing for another's.
    TestEngine t;
    Engine& engine = *t.engine;
    ListFaces(engine);
    // The last case stores an empty face and expects this one to stay, along with menu item 7: an
    // empty face changes neither the font nor the tick.
    engine.text.game.selectedFace = gothic;
    // The 7 also has to survive "Gamma", which becomes the selected face although no menu item
    // matches it.
    engine.ui.menu.fontItem = 7;  // an item other than the file's face is ticked before
    ApplyEnvironmentFile(engine, c.file.Bytes());
    const SoundGameState& sound = engine.sound.game;
    EXPECT_EQ(sound.levels.voice, c.applied.voice) << c.what;
    EXPECT_EQ(sound.levels.effect, c.applied.effect) << c.what;
    EXPECT_EQ(sound.levels.musicSetting, c.applied.music) << c.what;
    // The music level lands in two places, the player's setting and the level now in force, and
    // applying a file must bring both to the same number.
    EXPECT_EQ(sound.levels.musicCurrent, c.applied.music) << c.what;
    EXPECT_EQ(sound.bgmDownMode, c.applied.bgmDown) << c.what;
    EXPECT_EQ(sound.cdDrive, c.applied.cdDrive) << c.what;
    EXPECT_EQ(engine.text.game.autoTime, c.applied.autoTime) << c.what;
    EXPECT_EQ(engine.text.game.selectedFace, c.applied.face) << c.what;
    EXPECT_EQ(engine.ui.menu.fontItem, c.applied.fontItem) << c.what;
    // Written back, the file holds the same settings.
    if (c.file.face == c.applied.face && c.file.autoTime != 0) {
      // Only files that are taken over as they stand can match byte for byte. An auto time of 0
      // turns into 1000 and an empty face into the default one, so the condition leaves those out;
      // 99999 passes, since the engine's 0 is written as 99999 again.
      EXPECT_EQ(EnvironmentFile(engine), c.file.Bytes()) << c.what;
    }
  }
}

TEST(EnvironmentFile, ShortFilesKeepTheDefaults) {
  const std::string whole = [] {
    TestEngine t;
    // Differs from the default of 1, so that the loop below can tell a speed that was read from
    // one that was not.
    t.engine->text.choices.textSpeed = 2;
    return EnvironmentFile(*t.engine);
  }();
  // Stops one byte before the whole file, so the last number is never complete at any length
  // tried.
  for (size_t length = 0; length < whole.size(); ++length) {
    TestEngine t;
    Engine& engine = *t.engine;
    ApplyEnvironmentFile(engine, whole.substr(0, length));
    EXPECT_EQ(engine.text.game.autoTime, 1000) << length;  // the last field, never reached
    // The text speed is the third number and fills bytes 8 to 11. A file of 11 bytes therefore
    // leaves it at 1 and one of 12 bytes sets it to 2: fields before the cut are applied, not
    // thrown away with the rest.
    EXPECT_EQ(engine.text.choices.textSpeed, length >= 12 ? 2 : 1) << length;
    // At lengths 5 to 7 the sound switch itself is cut, and a partly present number must not
    // switch the sound off.
    EXPECT_TRUE(engine.sound.switches.soundOn) << length;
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
    // Each history byte stands for eight script offsets. 1001 / 8 rounds down to 125 bytes, which
    // cover offsets 0 to 999. The size check before this one guards the 864 filler characters,
    // which depend on the length of the text GameScript adds.
    ASSERT_EQ(first.engine().save.readHistory.size(), 125u);
    WritePersistentFiles(first.engine());
  }
  const std::string written = dir.Read("kidoku.dat");
  ASSERT_EQ(written.size(), 125u);
  // The right length alone could come from a file of zeros; some offset must have been marked as
  // read.
  EXPECT_NE(written, std::string(125, '\0'));
  // A longer file from an older script gives only what the history covers.
  dir.Write("kidoku.dat", std::string(300, '\xff'));
  ScriptRun second = RunScriptIn(dir, script);
  ASSERT_FALSE(second.error) << second.ErrorMessage();
  // With every bit already set, the marks that the second run makes itself cannot alter the
  // result, so the comparison shows only what was loaded and where it was cut.
  EXPECT_EQ(second.engine().save.readHistory, std::vector<uint8_t>(125, 0xff));
}

// Read-text-only skipping is on from the start: the skip mode stops at the first unread page.
TEST(ReadHistory, SkipModeStopsAtUnreadTextFromTheStart) {
  ScriptRun run =
      RunWithInput(GameScript("kidokuskip", "あ@\nい@\nisskip %1\nmov %2,1"), "key n\nclick 1 1\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 0);
  // Shows that the script went on past isskip; a run that stopped earlier could leave %1 at 0 as
  // well.
  EXPECT_EQ(run.Num(2), 1);
}

TEST(NameLogFile, EntriesAreScrambledAndReadBack) {
  NameLog log;
  AddToLog(log, "START");
  AddToLog(log, "CG\\ROOM.BMP");
  const std::string file = NameLogFile(log);
  // The count stands in plain digits on the first line, followed by the opening quote of the first
  // entry; only the text of the entries is scrambled.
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
  // Cuts off "1" and its line end, leaving one well-formed scrambled entry that the cases put
  // behind counts of their own.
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
    // A false result does not mean an empty log: with a count of 3 and a single entry present,
    // that entry stays in the log and the call still fails. Callers that go on after a failure
    // work with what was read so far.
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
  // This script has no label "seen", so the log can only know it from the file.
  ScriptRun second = RunScriptIn(dir, GameScript("labellog", "mov %1,1"));
  EXPECT_TRUE(LogContains(second.engine().script.labelLog, "seen"));
  // The file is still there, but a game that does not ask for labellog does not get its entries.
  ScriptRun unkept = RunScriptIn(dir, GameScript("", "mov %1,1"));
  EXPECT_FALSE(LogContains(unkept.engine().script.labelLog, "seen"));
}

// A full disk at a wait or at exit: every persistent file keeps its previous content, the player
// hears of it once, and the files are written again once the disk has room.
TEST(PersistentFiles, AFailedWriteKeepsTheOldFilesAndIsShownOnce) {
  ScratchDir dir;
  ScriptRun run = RunScriptIn(dir, GameScript("globalon\nlabellog\nkidokuskip", "mov %300,5"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const char* files[] = {"gloval.sav", "envdata", "kidoku.dat", "Veskllog.dat"};
  // Written after the run, so the files hold known bytes that any write getting through would
  // change.
  for (const char* file : files) dir.Write(file, std::string("old ") + file);
  const size_t boxesBefore = run.test->platform.ShownBoxes().size();
  // The fault is not bound to this engine and lasts over both calls. It has to be lifted again
  // below, or the last write here and those of later tests would fail too.
  InjectWriteFault(WriteStep::Write, WriteFault::Fail);
  WritePersistentFiles(run.engine());
  WritePersistentFiles(run.engine());
  InjectWriteFault(WriteStep::Write, WriteFault::None);
  for (const char* file : files) EXPECT_EQ(dir.Read(file), std::string("old ") + file);
  const auto& boxes = run.test->platform.ShownBoxes();
  ASSERT_EQ(boxes.size(), boxesBefore + 1) << "one warning for all the failed writes";
  EXPECT_NE(boxes.back().text.find("kidoku.dat"), std::string::npos) << boxes.back().text;
  WritePersistentFiles(run.engine());
  // Earlier failures must not make the engine give up on a file: the next call after the fault is
  // lifted writes the current variables.
  EXPECT_EQ(dir.Read("gloval.sav"), GlobalVariablesFile(run.engine()));
}

// A global-variable file of the wrong length (a flipped bit in a text's end, a cut file) is not
// read as garbage nor replaced at exit: the player is told and the file is kept aside.
TEST(GlobalVariablesFile, AFileOfTheWrongLengthIsReportedAndKeptAside) {
  const std::string whole = [] {
    TestEngine t;
    t.engine->script.numVars[300] = 7;
    t.engine->script.strVars[301] = "text";
    return GlobalVariablesFile(*t.engine);
  }();
  std::string endless = whole;
  // Four is the length of "text", so this hits its NUL. The text now runs on to the next NUL, and
  // the fields behind it no longer line up with the end of the file.
  endless[endless.find("text") + 4] = 'x';  // the NUL after the text of $301
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"one byte more", whole + "x"},
      {"one byte less", whole.substr(0, whole.size() - 1)},
      {"cut inside a number", whole.substr(0, 4 * 50 + 2)},
      {"a text without its end", endless},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.Write("gloval.sav", c.file);
    ScriptRun run = RunScriptIn(dir, GameScript("globalon", "mov %1,%300"));
    ASSERT_FALSE(run.error) << c.name << ": " << run.ErrorMessage();
    // %300 stays 0 even with one byte too many, where the stored 7 is intact: a file is taken as a
    // whole or not at all.
    EXPECT_EQ(run.Num(1), 0) << c.name;
    EXPECT_TRUE(dir.Read("gloval.sav.bad") == c.file) << c.name;
    const auto& boxes = run.test->platform.ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_NE(boxes[0].text.find("gloval.sav.bad"), std::string::npos) << boxes[0].text;
    WritePersistentFiles(run.engine());
    // Once the damaged file has been moved aside, its old name is free and the exit writes a fresh
    // file there, leaving the copy alone.
    EXPECT_TRUE(dir.Read("gloval.sav") == GlobalVariablesFile(run.engine())) << c.name;
    EXPECT_TRUE(dir.Read("gloval.sav.bad") == c.file) << c.name;
  }
  // The counter-check: an engine that refused all files would pass every case above.
  ScratchDir dir;
  dir.Write("gloval.sav", whole);
  ScriptRun run = RunScriptIn(dir, GameScript("globalon", "mov %1,%300"));
  EXPECT_EQ(run.Num(1), 7) << "a whole file is read";
  EXPECT_FALSE(dir.Exists("gloval.sav.bad"));
  EXPECT_TRUE(run.test->platform.ShownBoxes().empty());
}

TEST(GlobalVariablesFile, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  ScratchDir dir;
  dir.Write("gloval.sav", "cut");
  // Writing below this name makes it a folder with something in it, so the damaged file cannot be
  // moved there.
  dir.Write("gloval.sav.bad/occupied", "a folder in the way");
  ScriptRun run = RunScriptIn(dir, GameScript("globalon", "mov %300,1"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.test->platform.ShownBoxes().size(), 1u);
  WritePersistentFiles(run.engine());
  // The damaged file is still the only copy, so the exit must skip this write although %300 has
  // changed.
  EXPECT_EQ(dir.Read("gloval.sav"), "cut");
}

TEST(GameId, DiffersForTwoFoldersOfTheSameName) {
  EXPECT_NE(GameId("/opt/games/story"), GameId("/usr/share/games/story"));
  // The id opens with the folder's own name; what follows the dash must depend on the whole path,
  // or the two "story" folders would share an id.
  EXPECT_TRUE(GameId("/opt/games/story").starts_with("story-"));
  EXPECT_EQ(GameId("/opt/games/story"), GameId("/opt/games/story"));
  // The dots of a last part ".." become underscores, so the name in the id cannot act as a step to
  // the parent folder.
  EXPECT_TRUE(GameId("/opt/games/..").starts_with("__-"));
}

}  // namespace
