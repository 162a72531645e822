// What saves hold of the graphics and button state: the bars and numbers, the colour filters,
// the effect speed and the button picture, the screen copy of a "*bgcpy" background, and the
// screenshot files a game writes for its own save thumbnails.
#include <gtest/gtest.h>

#include "graphics/bmp_decode.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

std::optional<SaveImage> SavedImage(const ScratchDir& dir, const ScriptRun& run, const char* name) {
  return DecodeSaveImage(dir.Read(name), CurrentSaveLayout(run.engine()));
}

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

TEST(SaveParts, GaugesFiltersEffectSpeedAndButtonPictureSurviveALoad) {
  ScratchDir dir;
  dir.Write("b.bmp", Bmp24(2, {0x112233, 0x445566}));
  const ScriptRun run = RunScriptIn(dir, kGaugeScript);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_TRUE(dir.Read("save1.dat") == dir.Read("save2.dat")) << "the loaded state saves unchanged";

  const std::optional<SaveImage> image = SavedImage(dir, run, "save1.dat");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bars[3], (SavedBar{50, 10, 20, 100, 8, 100, 0xff8000}));
  EXPECT_EQ(image->numbers[4], (SavedNumber{123, 30, 40, 10, 12, 0x00ff00}));
  EXPECT_EQ(image->bars[0].x, -1) << "a free bar";
  EXPECT_EQ(image->numbers[0].x, -1) << "a free number";
  EXPECT_EQ((std::vector<int32_t>{image->monochrome, image->monochromeBlue, image->monochromeGreen,
                                  image->monochromeRed, image->negative, image->effectSpeed}),
            (std::vector<int32_t>{1, 0x20, 0x40, 0x80, 2, 1}));
  EXPECT_EQ(image->buttonImage, "b.bmp");

  const Engine& engine = run.engine();
  const GraphicsState& graphics = engine.graphics;
  EXPECT_TRUE(SameGauge(graphics.gauges.bars[3], {50, 10, 20, 100, 8, 100, 0xff8000}));
  EXPECT_TRUE(SameGauge(graphics.gauges.numbers[4], {123, 30, 40, 10, 12, 0, 0x00ff00}));
  EXPECT_EQ(graphics.gauges.bars[0].x, -1);
  EXPECT_TRUE(graphics.filters.monochrome);
  EXPECT_EQ(graphics.filters.tintRed, 0x80);
  EXPECT_EQ(graphics.filters.negative, 2);
  EXPECT_EQ(graphics.effects.speed, 1);
  EXPECT_EQ(engine.ui.saved.buttonImageName, "b.bmp");
  // The reloaded button picture is the one blt draws from.
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 1, 0), 0x445566u);
}

// A file of version 0 has no bars and numbers: loading it frees the ones on the screen.
TEST(SaveParts, AVersionZeroSaveLoadsWithNoGauges) {
  ScratchDir dir;
  const char* saving = "*define\ngame\n*start\nsavegame 1\nend\n";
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
  EXPECT_EQ(run.engine().graphics.gauges.bars[5].x, -1);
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
  EXPECT_EQ(PixelAt(*copy, 639, 479), 0x0000ffu);
  EXPECT_EQ(dir.Read("save2.ss"), dir.Read("save1.ss"));
  const SpriteTables& tables = run.engine().graphics.sprites;
  EXPECT_EQ(tables.backgroundName, "*bgcpy");
  EXPECT_EQ(PixelAt(tables.background.surface, 0, 0), 0x0000ffu);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 320, 240), 0x0000ffu);
}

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
  EXPECT_EQ(run.ErrorMessage(), "ファイル../shot.bmpはゲームのフォルダの外には書き込めません。");
}

}  // namespace
