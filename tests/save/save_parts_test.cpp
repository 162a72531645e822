// What saves hold of the other subsystems: the bars and numbers, the colour filters, the effect
// speed, the button picture and the right-click switch, the screen copy of a "*bgcpy" background,
// the music and loops that a load restarts, the backlog pages; and the screenshot files a game
// writes for its own save thumbnails.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/bmp_decode.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "platform/encoding.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "support/bmp_bytes.h"
#include "support/encoded_sound.h"
#include "support/pictures.h"
#include "support/script_runner.h"
#include "support/sound_game.h"
#include "support/text_script.h"
#include "support/wav_bytes.h"
#include "ui/ui_state.h"

namespace {

// Runs small game scripts in a scratch folder and compares what was saved with what a load brings
// back. The scripts that load first save, then change the same state, so a value that the load
// missed would show. The results are read from two sides: the save file, decoded with the layout
// of the engine that ran the script, and the engine's own state when the script ends. Screenshots,
// sounds and backlog pages are checked through the files, the action list and the script variables
// they leave.
std::optional<SaveImage> SavedImage(const ScratchDir& dir, const ScriptRun& run, const char* name) {
  return DecodeSaveImage(dir.Read(name), CurrentSaveLayout(run.engine()));
}

// The expected gauge can be passed as a brace list, in the order value, x, y, width, height,
// maximum, colour.
bool SameGauge(const Gauge& a, const Gauge& b) {
  return a.value == b.value && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.maximum == b.maximum && a.colour == b.colour;
}

// The first pass sets everything and saves in slot 1, then clears it all and loads; the loaded
// pass resumes at the save statement and writes slot 2 from the loaded state.
constexpr const char* kGaugeScript = R"(*define
game
*start
bar 3,50,10,20,100,8,100,#ff8000
prnum 4,123,30,40,10,12,#00ff00
monocro #804020
nega 2
seteffectspeed 1
btndef "b.bmp"
savegame %200+1
if %200=1 goto *check
mov %200,1
barclear:prnumclear:monocro off:nega 0:seteffectspeed 0:btndef ""
loadgame 1
*check
blt 0,0,2,1,0,0
end
)";

// %200 keeps its value through the load, and that steers the script: the first pass saves in slot
// 0+1, sets %200 to 1 and loads, and the loaded pass saves in slot 1+1 and leaves for *check. If
// the load put %200 back to 0, the script would load again without end.
TEST(SaveParts, GaugesFiltersEffectSpeedAndButtonPictureSurviveALoad) {
  ScratchDir dir;
  dir.Write("b.bmp", Bmp24(2, {0x112233, 0x445566}));
  const ScriptRun run = RunScriptIn(dir, kGaugeScript);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Compares the whole files, so a saved part that the load left cleared shows up here even if no
  // check below names it.
  EXPECT_TRUE(dir.Read("save1.dat") == dir.Read("save2.dat")) << "the loaded state saves unchanged";

  const std::optional<SaveImage> image = SavedImage(dir, run, "save1.dat");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bars[3], (SavedBar{50, 10, 20, 100, 8, 100, 0xff8000}));
  // A saved number has no maximum, unlike a saved bar; the loaded gauge further down has 0 there.
  EXPECT_EQ(image->numbers[4], (SavedNumber{123, 30, 40, 10, 12, 0x00ff00}));
  EXPECT_EQ(image->bars[0].x, -1) << "a free bar";
  EXPECT_EQ(image->numbers[0].x, -1) << "a free number";
  // The image holds the tint as blue, green, red, so #804020 is expected as 0x20, 0x40, 0x80.
  EXPECT_EQ((std::vector<int32_t>{image->monochrome, image->monochromeBlue, image->monochromeGreen,
                                  image->monochromeRed, image->negative, image->effectSpeed}),
            (std::vector<int32_t>{1, 0x20, 0x40, 0x80, 2, 1}));
  EXPECT_EQ(image->buttonImage, "b.bmp");

  const Engine& engine = run.engine();
  const GraphicsState& graphics = engine.graphics;
  EXPECT_TRUE(SameGauge(graphics.saved.gauges.bars[3], {50, 10, 20, 100, 8, 100, 0xff8000}));
  EXPECT_TRUE(SameGauge(graphics.saved.gauges.numbers[4], {123, 30, 40, 10, 12, 0, 0x00ff00}));
  EXPECT_EQ(graphics.saved.gauges.bars[0].x, -1);
  EXPECT_TRUE(graphics.saved.filters.monochrome);
  EXPECT_EQ(graphics.saved.filters.tintRed, 0x80);
  EXPECT_EQ(graphics.saved.filters.negative, NegativeFilter::AfterMonochrome);
  EXPECT_EQ(graphics.saved.effectSpeed, EffectSpeed::Halved);
  EXPECT_EQ(engine.ui.saved.buttonImageName, "b.bmp");
  // The reloaded button picture is the one blt draws from.
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 1, 0), 0x445566u);
}

// A file of version 0 has no bars and numbers: loading it frees the ones on the screen.
TEST(SaveParts, AVersionZeroSaveLoadsWithNoGauges) {
  ScratchDir dir;
  const char* saving = "*define\ngame\n*start\nsavegame 1\nend\n";
  // Both scripts are alike up to *start, so the place saved by the first script's savegame is the
  // "if" of this one. On the first pass %200 is 0 and the script sets it and loads; after the load
  // it is 1 and the script goes to *loaded.
  const char* loading =
      "*define\ngame\n*start\nif %200=1 goto *loaded\nmov %200,1:bar 5,1,0,0,10,10,10,#ffffff"
      "\nloadgame 1\n*loaded\nend\n";
  ASSERT_FALSE(RunScriptIn(dir, saving).error);
  std::optional<SaveImage> image = DecodeSaveImage(dir.Read("save1.dat"), {200, 0, 200});
  ASSERT_TRUE(image);
  image->version = 0;
  dir.Write("save1.dat", EncodeSaveImage(*image));
  const ScriptRun run = RunScriptIn(dir, loading);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(200), 1);
  // The script put bar 5 at x 0, so the -1 of a free bar can only come from the load.
  EXPECT_EQ(run.engine().graphics.saved.gauges.bars[5].x, -1);
}

TEST(SaveParts, AScreenCopyBackgroundIsSavedBesideTheSaveAndLoadedBack) {
  ScratchDir dir;
  const ScriptRun run = RunScriptIn(dir, R"(*define
game
*start
drawfill 0,0,255
bgcopy
savegame %200+1
if %200=1 goto *check
mov %200,1
bg #00ff00,1
loadgame 1
*check
end
)");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::optional<Surface> copy = DecodeBmp(dir.Read("save1.ss"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 640);
  // The bottom right corner is blue, so the copy reaches over the whole 640 by 480 screen.
  EXPECT_EQ(PixelAt(*copy, 639, 479), 0x0000ffu);
  // The green bg replaced the copy before the load, so slot 2 can only get the same picture if the
  // load brought the blue one back from save1.ss.
  EXPECT_EQ(dir.Read("save2.ss"), dir.Read("save1.ss"));
  const SpriteTables& tables = run.engine().graphics.run.sprites;
  EXPECT_EQ(tables.backgroundName, "*bgcpy");
  EXPECT_EQ(PixelAt(tables.background.surface, 0, 0), 0x0000ffu);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 320, 240), 0x0000ffu);
}

// savescreenshot writes the kept picture and drops it, so a second call writes no file;
// savescreenshot2 writes it and keeps it for one more. With no picture kept, the command passes
// without an error. Each written file must hold the 4 by 3 red screenshot, 12 pixels in all.
TEST(SaveParts, ScreenshotFilesAreWrittenWhileTheScreenshotIsKept) {
  struct Case {
    const char* body;
    std::vector<const char*> written, notWritten;
  } cases[] = {
      {"savescreenshot \"a.bmp\":savescreenshot \"b.bmp\"", {"a.bmp"}, {"b.bmp"}},
      {"savescreenshot2 \"a.bmp\":savescreenshot \"b.bmp\":savescreenshot \"c.bmp\"",
       {"a.bmp", "b.bmp"},
       {"c.bmp"}},
      {"deletescreenshot:savescreenshot \"a.bmp\"", {}, {"a.bmp"}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const ScriptRun run =
        RunScriptIn(dir, GameScript("", std::string("bg #ff0000,1:getscreenshot 4,3:") + c.body));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    for (const char* name : c.written) {
      const std::optional<Surface> shot = DecodeBmp(dir.Read(name));
      ASSERT_TRUE(shot) << c.body << ": " << name;
      EXPECT_EQ(Pixels(*shot), std::vector<uint32_t>(12, 0xff0000)) << c.body << ": " << name;
    }
    for (const char* name : c.notWritten) EXPECT_FALSE(dir.Exists(name)) << c.body << ": " << name;
  }
}

TEST(SaveParts, AScreenshotNameOutsideTheGameFolderIsRefused) {
  const ScriptRun run =
      RunScript(GameScript("", "getscreenshot 4,3:savescreenshot \"../shot.bmp\""));
  EXPECT_EQ(run.ErrorMessage(),
            "savescreenshot: \"../shot.bmp\"はゲームのフォルダの外を指しているので使えません。");
}

// The first pass starts the case's sounds, saves, then loops effect channel 3 and loads: the load
// stops the loop and restarts only what the save says restarts.
TEST(SaveParts, LoadingStopsTheLoopsAndRestartsTheSavedMusic) {
  struct Case {
    const char* start;
    std::vector<std::string> restarted;
    // False where the load itself changes what the next save holds: the one-shot wave is no longer
    // playing when slot 2 is written.
    bool savesAgainUnchanged = true;
  } cases[] = {
      {"bgm \"m.wav\"", {"music play loop=1 att=0 file=m.wav"}},
      {"mp3 \"m.wav\"", {}},  // played once: not restarted
      {"waveloop \"w.wav\"", {"wave play loop=1 att=0 file=w.wav"}},
      {"wave \"w.wav\"", {}, false},  // stopped by the load, so the second save names none
      {"play \"a.mid\"", {"midi play loop=1 att=0 file=a.mid"}},
      {"play \"*2\"", {"cd play loop=1 att=0 file=2"}},
      {"loopbgm \"intro.wav\",\"loop.wav\"", {"ch50 play loop=0 att=0 file=intro.wav"}},
  };
  for (const Case& c : cases) {
    SoundGame game;
    for (const char* name : {"m.wav", "w.wav", "e.wav", "intro.wav", "loop.wav", "cd/track02.wav"})
      game.dir.Write(name, WavBytes({.frames = 132300}));
    game.dir.Write("a.mid", OneNoteMidi(3000));
    const ScriptRun run = game.Run(std::string("*define\ngame\n*start\n") + c.start +
                                   "\nsavegame %200+1\nif %200=1 goto *check\nmov %200,1\n"
                                   "dwaveloop 3,\"e.wav\"\nloadgame 1\n*check\nend\n");
    ASSERT_FALSE(run.error) << c.start << ": " << run.ErrorMessage();
    EXPECT_EQ(game.dir.Read("save1.dat") == game.dir.Read("save2.dat"), c.savesAgainUnchanged)
        << c.start;
    const std::vector<std::string> actions = game.Actions();
    // The start of the channel 3 loop is the last sound before loadgame, so it divides the list: a
    // play line after it belongs to the load. The search must succeed before loop + 1 is used.
    const auto loop = std::ranges::find(actions, "ch3 play loop=1 att=0 file=e.wav");
    ASSERT_NE(loop, actions.end()) << c.start;
    std::vector<std::string> played;
    for (auto line = loop + 1; line != actions.end(); ++line)
      if (line->find(" play ") != std::string::npos) played.push_back(*line);
    EXPECT_EQ(played, c.restarted) << c.start;
    EXPECT_NE(std::find(loop, actions.end(), "ch3 stop"), actions.end()) << c.start;
  }
}

// The pages committed before the save come back, oldest first, in place of the later ones.
TEST(SaveParts, TheBacklogAtTheSaveIsLoadedBack) {
  // getlog and checkpage count back from the newest page. After the load, 1 is ｂ and 2 is ａ, and
  // checkpage finds page 2 but no page 3, so ｃ, committed after the save, is gone.
  ScratchDir dir;
  const ScriptRun run = RunTextIn(dir, "loadgosub *loaded",
                                  "ａ\ntextcommit\nｂ\ntextcommit\nsavegame 1\nｃ\ntextcommit\n"
                                  "loadgame 1\nend\n*loaded\n"
                                  "getlog $0,1:getlog $1,2:checkpage %0,2:checkpage %1,3");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::optional<SaveImage> image = SavedImage(dir, run, "save1.dat");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->backlog, (std::vector<std::string>{Utf8ToSjis("ａ\n"), Utf8ToSjis("ｂ\n")}));
  EXPECT_EQ(run.Str(0), "ｂ\n");
  EXPECT_EQ(run.Str(1), "ａ\n");
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(1), 0);
}

// rmode 1 comes between the save and the load, so the switch can only be off at the end if the
// load turned it off.
TEST(SaveParts, TheRightClickSwitchIsSavedAndLoaded) {
  ScratchDir dir;
  const ScriptRun run = RunScriptIn(dir, GameScript("loadgosub *loaded",
                                                    "rmode 0\nsavegame 1\nrmode 1\nloadgame 1\n"
                                                    "end\n*loaded"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::optional<SaveImage> image = SavedImage(dir, run, "save1.dat");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->rightClickSwitch, 0);
  EXPECT_FALSE(run.engine().ui.run.rightClickOn);
}

}  // namespace
