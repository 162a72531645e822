// Saving and loading in a running game: a save loads back to the state it was taken from,
// damaged saves stop with the engine's message and leave the other saves alone, and the
// commands that read slot files.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "platform/encoding.h"
#include "platform/wall_clock.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "save/save_state.h"
#include "script/script_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"
#include "text/text_state.h"

namespace {

constexpr const char* kDamaged = "セーブデータが壊れています。";

// A save file the run wrote, read with the run's layout.
std::optional<SaveImage> SavedImage(const ScratchDir& dir, const ScriptRun& run, const char* name) {
  return DecodeSaveImage(dir.Read(name), CurrentSaveLayout(run.engine()));
}

std::string TwoPixelPicture() {
  return BmpBytes({2, 1, 24, 0, 0, {}, "", Rows24(2, {0xff0000, 0x00ff00})});
}

// The first pass saves in slot 1 and changes everything, then loads; the loaded pass resumes
// at the save statement, which then writes slot 2 from the loaded state.
TEST(SaveGame, LoadRestoresTheSavedStateAndSavesItAgainUnchanged) {
  ScratchDir dir;
  dir.Write("a.bmp", TwoPixelPicture());
  const ScriptRun run = RunScriptIn(dir, R"(*define
dim ?10[2]
game
*start
mov %1,5:mov $2,"ことば":mov ?10[1],9
bg #102030,1
lsp 5,":c;a.bmp",10,20
setwindow 30,40,10,4,20,20,0,2,10,1,1,#333333,0,0,639,479
savegame %200+1
if %200=1 goto *check
mov %200,1
mov %1,99:mov $2,"":mov ?10[1],0
bg white,1
csp 5:lsp 6,":c;a.bmp",0,0
setwindow 8,16,20,3,24,24,0,2,10,1,1,#999999,0,0,639,479
loadgame 1
*check
end
)");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(dir.Read("save1.dat"), dir.Read("save2.dat"));
  const Engine& engine = run.engine();
  EXPECT_EQ(run.Num(1), 5);
  EXPECT_EQ(run.Str(2), "ことば");
  EXPECT_EQ(engine.script.game.arrays.at(0).elements.at(1), 9);
  EXPECT_EQ(engine.graphics.run.sprites.backgroundName, "#102030");
  EXPECT_EQ(PixelAt(engine.graphics.run.sprites.background.surface, 0, 0), 0x102030u);
  const Sprite& five = engine.graphics.run.sprites.sprites[5];
  EXPECT_EQ(five.x, 10);
  EXPECT_TRUE(HasPicture(five.slot));
  EXPECT_TRUE(engine.graphics.run.sprites.sprites[6].spec.empty());
  EXPECT_EQ(engine.text.window.originX, 30);
  EXPECT_EQ(engine.text.window.colour, 0x333333);
  EXPECT_TRUE(engine.text.gameLoaded);
}

// Line 3 of this script saves; the loading script resumes there and finds its flag set.
const char* kSavingScript = "*define\ngame\n*start\nsavegame 1\nend\n";
const char* kLoadingScript =
    "*define\ngame\n*start\nif %200=1 goto *loaded\nmov %200,1\nloadgame 1\n*loaded\nmov "
    "%201,1\nend\n";

TEST(SaveGame, DamagedSavesStopWithTheMessageAndLeaveOtherSlotsAlone) {
  ScratchDir dir;
  ASSERT_FALSE(RunScriptIn(dir, kSavingScript).error);
  const std::string good = dir.Read("save1.dat");
  {
    const ScriptRun loaded = RunScriptIn(dir, kLoadingScript);
    ASSERT_FALSE(loaded.error) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Num(201), 1);
  }
  std::optional<SaveImage> image = DecodeSaveImage(good, {200, 0, 200});
  ASSERT_TRUE(image);
  image->resumeLine = 500;
  const std::string beyondScript = EncodeSaveImage(*image);
  image->resumeLine = 3;
  image->resumeStatement = 2;  // line 3 has no ":"
  const std::string beyondLine = EncodeSaveImage(*image);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", "not a save at all"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"resume line beyond the script", beyondScript},
      {"resume statement beyond its line", beyondLine},
  };
  dir.Write("save2.dat", good);
  for (const Case& c : cases) {
    dir.Write("save1.dat", c.bytes);
    const ScriptRun run = RunScriptIn(dir, kLoadingScript);
    EXPECT_EQ(run.ErrorMessage(), kDamaged) << c.what;
    EXPECT_EQ(run.ErrorCaption(), "エラー") << c.what;
    EXPECT_EQ(dir.Read("save2.dat"), good) << c.what;
  }
}

TEST(SaveGame, LoadingAMissingSlotDoesNothing) {
  const ScriptRun run = RunScript(GameScript("", "mov %1,1:loadgame 4:mov %2,2"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(2), 2);
}

TEST(SaveGame, SlotFilesAnswerTheirQueries) {
  const ScriptRun run = RunScript(GameScript("", R"(savegame 1
savegame2 2,"第二章"
getsavestr $1,1:getret %1
getsavestr $2,2:getret %2
getsavestr $3,7:getret %3
savefileexist %4,2:savefileexist %5,7
mov %6,-1:mov %7,-1:savetime 7,%6,%7,%8,%9
savetime 2,%10,%11,%12,%13
savetime2 2,%14,%15,%16,%17,%18)"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(1), "");
  EXPECT_EQ(run.Num(1), 0);
  EXPECT_EQ(run.Str(2), "第二章");
  EXPECT_EQ(run.Num(2), 0);
  EXPECT_EQ(run.Str(3), "");
  EXPECT_EQ(run.Num(3), 1);
  EXPECT_EQ(run.Num(4), 1);
  EXPECT_EQ(run.Num(5), 0);
  EXPECT_EQ(run.Num(6), 0);  // a missing slot sets only the month
  EXPECT_EQ(run.Num(7), -1);
  // Saved at the headless wall clock's start, 2001-02-03 04:05:06.
  EXPECT_EQ(std::vector<int>({run.Num(10), run.Num(11), run.Num(12), run.Num(13)}),
            std::vector<int>({2, 3, 4, 5}));
  EXPECT_EQ(std::vector<int>({run.Num(14), run.Num(15), run.Num(16), run.Num(17), run.Num(18)}),
            std::vector<int>({101, 2, 3, 4, 5}));
}

// A slot's time is the wall clock's when it was saved, also across a month's end.
TEST(SaveGame, TheSlotTimeIsTheMomentOfTheSave) {
  ScratchDir dir;
  dir.Write("0.txt",
            GameScript("", "savegame 1:wait 2000:date %1,%2,%3:savetime2 1,%4,%5,%6,%7,%8"));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  run.test->platform.SetWallClockStart(*ParseCalendarTime("2027-01-31T23:59:59"));
  RunGame(run);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(std::vector<int>({run.Num(1), run.Num(2), run.Num(3)}), std::vector<int>({27, 2, 1}));
  EXPECT_EQ(std::vector<int>({run.Num(4), run.Num(5), run.Num(6), run.Num(7), run.Num(8)}),
            std::vector<int>({127, 1, 31, 23, 59}));
}

TEST(SaveGame, VariableOperandsAreChecked) {
  struct Case {
    const char* body;
    const char* caption;
    const char* message;
  } cases[] = {
      {"savefileexist $1,1", "エラー", "savefileexistの第一引数は数字変数です。"},
      {"savetime 1,%1,$2,%3,%4", "構文エラー", "savedateの第三引数は数字変数です。"},
      {"savetime2 1,%1,%2,%3,%4,5", "構文エラー", "savedate2の第六引数は数字変数です。"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(GameScript("", c.body));
    EXPECT_EQ(run.ErrorCaption(), c.caption) << c.body;
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.body;
  }
}

TEST(SaveGame, ASaveWithoutAScreenCopyBackgroundRemovesTheOldCopy) {
  ScratchDir dir;
  dir.Write("save3.ss", "an older screen copy");
  const ScriptRun run = RunScriptIn(dir, GameScript("", "bg #405060,1:savegame 3"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(dir.Exists("save3.ss"));
  EXPECT_TRUE(dir.Exists("save3.dat"));
}

TEST(SaveGame, ErrorSaveLeavesSlot999AtTheError) {
  ScratchDir dir;
  const ScriptRun run = RunScriptIn(dir, GameScript("errorsave", "mov %1,7\nsetcolor 256"));
  ASSERT_TRUE(run.error);
  ASSERT_TRUE(dir.Exists("save999.dat"));
  const std::optional<SaveImage> image = SavedImage(dir, run, "save999.dat");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->locals[1].number, 7);
}

// The snapshot is the state where the page started: at the statement that first moves the
// text position, or the last one before `saveoff`; later statements are not in the save.
TEST(SaveGame, TheSnapshotHoldsTheStateWhereThePageStarted) {
  for (const char* body : {"mov %1,1\nlocate 2,0\nmov %1,2\nsavegame 1",
                           "mov %1,1\nsaveoff\nmov %1,2\nsavegame 1\nsaveon"}) {
    ScratchDir dir;
    const ScriptRun run = RunScriptIn(dir, GameScript("", body));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const std::optional<SaveImage> image = SavedImage(dir, run, "save1.dat");
    ASSERT_TRUE(image) << body;
    EXPECT_EQ(image->locals[1].number, 1) << body;
    EXPECT_EQ(image->resumeLine, 5) << body;  // the second statement's line
  }
}

TEST(SaveGame, AFailedWriteReportsAndKeepsThePreviousSave) {
  ScratchDir dir;
  dir.Write("save1.dat", "the previous save");
  // A folder where the temporary file would go makes every write of slot 1 fail.
  std::filesystem::create_directory(dir.Path() + "/save1.dat.tmp");
  const ScriptRun run =
      RunScriptIn(dir, GameScript("", "savegame 1:getret %1:savegame 2:getret %2"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 1);
  EXPECT_EQ(run.Num(2), 0);
  EXPECT_EQ(dir.Read("save1.dat"), "the previous save");
  EXPECT_EQ(run.test->platform.ShownBoxes().size(), 1u);
}

}  // namespace
