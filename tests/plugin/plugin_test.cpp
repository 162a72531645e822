// One-shot plug-ins, layer plug-ins, effect and image plug-ins loaded by headless games, and the
// refusal of libraries that are missing, lack the entry or carry another ABI stamp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/lifetime.h"
#include "graphics/effect.h"
#include "graphics/graphics_state.h"
#include "platform/png.h"
#include "platform/surface.h"
#include "plugin/abi_stamp.h"
#include "plugin/plugin_library.h"
#include "plugin/plugin_state.h"
#include "script/script_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/plugin_game.h"
#include "support/screen_fixture.h"
#include "vesk/plugin.h"

namespace {

constexpr uint32_t kWhite = 0xffffff;

// Flakes are the only pixels that are not black (the text window shades them).
bool Flake(const Surface& shown, int x, int y) {
  return PixelAt(shown, x, y) != 0;
}

TEST(OneShotPluginTest, FillsTheWindowAndSetsTheReturnRegister) {
  PluginGame game;
  const ScriptRun run = game.Run("", "exec_dll \"fill.dll/16,32,48\"\ngetret %0\ngetret $0");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 640);
  EXPECT_EQ(run.Str(0), "filled");
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 7, 9), 0x102030u);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 7, 9), 0x102030u);
  EXPECT_FALSE(run.engine().plugin.run.externalDrawing);
}

// The fill plug-in's answer 1 asks for a repaint; a repaint while another one-shot plug-in runs
// leaves the window to that plug-in.
TEST(OneShotPluginTest, RepaintsLeaveTheWindowAloneWhileAPluginDraws) {
  PluginGame game;
  const ScriptRun run = game.Run("",
                                 "exec_dll \"fill.dll/16,32,48\"\nexec_dll \"probe.dll/clear\"\n"
                                 "exec_dll \"probe.dll/pump\"\nexec_dll \"probe.dll/pump\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 0, 0), 0u);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 0, 0), 0x102030u);
}

struct RefusedLibrary {
  const char* library;
  const char* why;
};

class RefusedOneShotTest : public testing::TestWithParam<RefusedLibrary> {};

TEST_P(RefusedOneShotTest, StopsWithTheExecDllErrorWithoutCallingIt) {
  PluginGame game;
  const ScriptRun run =
      game.Run("", std::string("exec_dll \"") + GetParam().library + "/x\"\ngetret %0");
  EXPECT_EQ(run.ErrorMessage(), "exec_dllへのDLL指定が不正です") << GetParam().why;
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_NE(run.engine().script.returnValue, 666) << "the foreign entry must not run";
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, RefusedOneShotTest,
    testing::Values(RefusedLibrary{"missing.dll", "no such library"},
                    RefusedLibrary{"snow.dll", "a layer plug-in has no VeskPlugInMain"},
                    RefusedLibrary{"other_abi.dll", "built for another ABI version"},
                    RefusedLibrary{"no_abi.dll", "built without the header"},
                    RefusedLibrary{"marker.dll", "without the header, with a constructor"}));

// A library without the stamp is never loaded: its constructor does not run.
TEST(OneShotPluginTest, ALibraryWithoutTheStampIsNotLoaded) {
  PluginGame game;
  const ScriptRun run = game.Run("", "exec_dll \"marker.dll/x\"");
  EXPECT_EQ(run.ErrorMessage(), "exec_dllへのDLL指定が不正です");
  EXPECT_FALSE(game.dir.Exists("constructor-ran.txt"));
}

// The stamp comes from the file; cut or damaged files have none, and reading them never fails.
TEST(AbiStampTest, IsReadFromTheLibraryFile) {
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string stamped = read(std::string(VESK_SAMPLE_PLUGINS) + "/fill.so");
  EXPECT_EQ(ReadAbiStamp(stamped), VESK_PLUGIN_ABI_VERSION);
  EXPECT_EQ(ReadAbiStamp(read(VESK_TEST_OTHER_ABI)), 999);
  EXPECT_EQ(ReadAbiStamp(read(VESK_TEST_NO_ABI)), std::nullopt);
  EXPECT_EQ(ReadAbiStamp(read(VESK_TEST_MARKER)), std::nullopt);
  EXPECT_EQ(ReadAbiStamp(""), std::nullopt);
  EXPECT_EQ(ReadAbiStamp("\x7f"
                         "ELF"),
            std::nullopt);
  for (size_t length = 0; length < stamped.size(); length += 97)
    EXPECT_NE(ReadAbiStamp(stamped.substr(0, length)), 999) << length;
  std::string flipped = stamped;
  for (size_t at = 0; at < flipped.size(); at += 61) flipped[at] = static_cast<char>(~flipped[at]);
  (void)ReadAbiStamp(flipped);
}

TEST(OneShotPluginTest, ArgumentIsTheTextAfterTheFirstSlash) {
  PluginGame game;
  const ScriptRun run =
      game.Run("", "exec_dll \"probe.dll\"\ngetret $0\nexec_dll \"PROBE.DLL/a/b\"\ngetret $1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "[]");
  EXPECT_EQ(run.Str(1), "[a/b]");
}

TEST(PluginLibraryTest, SplitsAtTheFirstSlash) {
  const struct {
    const char* text;
    const char* library;
    const char* argument;
  } cases[] = {{"a.dll/b/c", "a.dll", "b/c"}, {"a.dll", "a.dll", ""}, {"a.dll/", "a.dll", ""}};
  for (const auto& c : cases) {
    const LibraryAndArgument split = SplitLibraryText(c.text);
    EXPECT_EQ(split.library, c.library) << c.text;
    EXPECT_EQ(split.argument, c.argument) << c.text;
  }
}

// Flake 0 of the snow layer starts at (5, 3), flake 1 at (423, 310); both fall a pixel a step.
TEST(LayerPluginTest, SnowIsDrawnAsTheSpriteAndFallsOnTheTimer) {
  PluginGame game;
  const ScriptRun run = game.Run("setlayer 3,50,\"snow.dll/2\"",
                                 "lsp 5,\"*3\",0,0\nprint 1\n"
                                 "getret %9\nlayermessage 3,\"count\"\ngetret %1\n"
                                 "wait 180\nlayermessage 3,\"count\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 2);
  const Surface& shown = run.test->platform.Presented();
  // 180 ms at 50 ms per fall: three or four steps down, and the start is dark again.
  EXPECT_FALSE(Flake(shown, 5, 3));
  EXPECT_TRUE(Flake(shown, 5, 6) || Flake(shown, 5, 7));
  EXPECT_TRUE(Flake(shown, 423, 313) || Flake(shown, 423, 314));
}

TEST(LayerPluginTest, InitializedWhenTheDefineBlockEndsAndFinalizedOnceAtExit) {
  PluginGame game;
  ScriptRun run = game.Run("setlayer 7,0,\"probe.dll/seven\"\nsetlayer 2,0,\"probe.dll/two\"",
                           "exec_dll \"probe.dll/x\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.dir.Read("layer.log"), "initialize two\ninitialize seven\n");
  DestroyHandling(run.engine());
  DestroyHandling(run.engine());
  EXPECT_EQ(game.dir.Read("layer.log"), "initialize two\ninitialize seven\nfinalize\nfinalize\n");
}

// A game with a menu bar of its own still gets its layers set up: they would otherwise draw from
// state they never made.
TEST(LayerPluginTest, InitializedAlsoWhenTheDefineBlockMadeItsOwnMenu) {
  PluginGame game;
  const ScriptRun run =
      game.Run("resetmenu\ninsertmenu \"終了\",end\nsetlayer 2,0,\"probe.dll/two\"", "wait 10");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.dir.Read("layer.log"), "initialize two\n");
}

TEST(LayerPluginTest, TimerThatReturnsZeroCausesNoRedraw) {
  PluginGame game;
  const ScriptRun run =
      game.Run("setlayer 4,20,\"probe.dll\"", "lsp 3,\"*4\",0,0\nprint 1\nwait 100");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::string log = game.dir.Read("layer.log");
  const std::string whole = "draw 0 0 639 479\n";  // the whole screen, composed by print only
  EXPECT_EQ(log.find(whole), log.rfind(whole)) << log;
  EXPECT_GE(std::count(log.begin(), log.end(), 't'), 3) << log;  // timer, every 20 ms
}

// The wipe pumps messages for a second; the layer (20 ms) must not tick or recompose meanwhile.
TEST(LayerPluginTest, LayersDoNotTickWhileAPluginRuns) {
  PluginGame game;
  const ScriptRun run = game.Run("setlayer 4,20,\"probe.dll\"",
                                 "lsp 3,\"*4\",0,0\nprint 1\nbg white,99,1000,\"wipe.dll\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::string log = game.dir.Read("layer.log");
  size_t ticks = 0;
  for (size_t at = log.find("timer"); at != std::string::npos; at = log.find("timer", at + 1))
    ++ticks;
  EXPECT_LT(ticks, 3u) << log;  // those before the wipe starts
}

TEST(LayerPluginTest, IntervalZeroNeverTicksButIsDrawnAtEveryComposition) {
  PluginGame game;
  const ScriptRun run =
      game.Run("setlayer 0,0,\"snow.dll/1\"", "lsp 9,\"*0\",0,0\nprint 1\nwait 300");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_TRUE(Flake(run.test->platform.Presented(), 5, 3));
}

TEST(LayerPluginTest, MessageThatAsksForARedrawRecomposesTheScreen) {
  PluginGame game;
  const ScriptRun run = game.Run("setlayer 1,0,\"snow.dll/1\"",
                                 "lsp 2,\"*1\",0,0\nprint 1\nlayermessage 1,\"clear\"\nprint 1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 5, 3), 0u);
}

// A layer's timer recomposes the scene under the click cursor; the cursor is drawn again over it.
TEST(LayerPluginTest, TheClickCursorStaysOverALayerThatRedrawsItself) {
  PluginGame game;
  std::vector<uint32_t> cells(48 * 16, 0x00ff00);
  cells[0] = 0xff00ff;  // the transparent colour, top left
  game.dir.Write("cur.bmp", Bmp24(48, cells));
  game.dir.Write("0.txt",
                 "*define\nsetlayer 1,20,\"snow.dll/1\"\ngame\n*start\nlsp 1,\"*1\"\n"
                 "print 1\ntextspeed 0\nsetcursor 0,\":l/3,160,2;cur.bmp\",0,0\n"
                 "\x82\xa0@\nend\n");  // "あ" in Shift-JIS, then a click wait
  game.dir.Write("play.input", "wait 1000\nscreenshot shot.png\nclick 10 10\n");
  const ProgramRun run =
      RunVesk({"--headless", "--input", game.dir.Path() + "/play.input", game.dir.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::optional<Surface> shot = ReadPng(game.dir.Path() + "/shot.png");
  ASSERT_TRUE(shot.has_value());
  int cursorPixels = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) cursorPixels += PixelAt(*shot, x, y) == 0x00ff00;
  EXPECT_GT(cursorPixels, 200);
}

TEST(LayerPluginTest, RefusedLayersAndMessages) {
  const struct {
    const char* define;
    const char* body;
    const char* message;
  } cases[] = {
      {"setlayer 32,0,\"snow.dll\"", "", "レイヤ番号が不正です"},
      {"setlayer -1,0,\"snow.dll\"", "", "レイヤ番号が不正です"},
      {"setlayer 4,0,\"wipe.dll\"", "layermessage 4,\"count\"",
       "そのレイヤにはメッセージ関数がありません。"},
      {"", "layermessage 40,\"count\"", "そのレイヤにはメッセージ関数がありません。"},
  };
  PluginGame game;
  for (const auto& c : cases)
    EXPECT_EQ(game.Run(c.define, c.body).ErrorMessage(), c.message) << c.define << c.body;
}

TEST(EffectPluginTest, WipeShowsTheNewPictureFromTheLeft) {
  PluginGame game;
  const ScriptRun run = game.Run("", "bg white,99,100,\"wipe.dll\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 639, 479), kWhite);
  // Ten steps of 10 ms, each letting the engine pump five messages of 2 ms, then the blank.
  EXPECT_GE(run.test->platform.Ticks(), 100u);
}

TEST(ImagePluginTest, PpmPicturesLoadThroughGetPicture) {
  PluginGame game;
  game.dir.Write("cg/dot.ppm", PpmBytes(3, 2, 0x336699));
  game.dir.Write("cg/broken.ppm", "P6\n3 2\n255\nxx");
  const ScriptRun run = game.Run("spi \"ppm.dll|ppm\"", "lsp 1,\"cg\\dot.ppm\",10,20");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface& picture = run.engine().graphics.run.sprites.sprites[1].slot.surface;
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(Pixels(picture), std::vector<uint32_t>(6, 0x336699));
  const ScriptRun broken = game.Run("spi \"ppm.dll|ppm\"", "lsp 1,\"cg\\broken.ppm\",0,0");
  EXPECT_EQ(broken.ErrorMessage(), "ロード失敗!");
}

}  // namespace

namespace {

// The wipe over a 32 x 16 screen, from a black display to a white scene, 40 ms: four frames of
// a quarter more each, then the engine's own presentation of the whole rectangle.
TEST(EffectPluginTest, WipeFramesGrowByAQuarterFromTheChosenSide) {
  const struct {
    const char* text;
    int firstWhite, lastWhite;  // columns of frame 1 (the second)
  } cases[] = {{"wipe.dll", 0, 15}, {"wipe.dll/right", 16, 31}};
  for (const auto& c : cases) {
    ScratchDir dir;
    std::filesystem::copy_file(std::string(VESK_SAMPLE_PLUGINS) + "/wipe.so",
                               dir.Path() + "/wipe.so");
    TinyScreen screen;
    FillSurface(screen.graphics().run.scene, 0xffffff);
    RunEffect(*screen.engine, EffectType::Library, 40, c.text, nullptr);
    ASSERT_EQ(screen.platform.frames.size(), 5u) << c.text;
    const Surface& half = screen.platform.frames[1];
    for (int x = 0; x < 32; ++x) {
      const bool white = x >= c.firstWhite && x <= c.lastWhite;
      EXPECT_EQ(PixelAt(half, x, 9), white ? 0xffffffu : 0u) << c.text << " x " << x;
    }
    EXPECT_EQ(Pixels(screen.platform.frames[4]), std::vector<uint32_t>(32 * 16, 0xffffff));
    EXPECT_EQ(screen.engine->platform.Ticks(), 40u + 30u) << "four steps of 10 ms, the blank";
  }
}

}  // namespace
