// The host exports as a plug-in sees them: the probe plug-in calls the export its argument
// names and reports through the return register.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "archive/archive_fixture.h"

#include "graphics/graphics_state.h"
#include "plugin/converters.h"
#include "plugin/host_call.h"
#include "plugin/plugin_library.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/plugin_game.h"
#include "text/text_state.h"
#include "ui/ui_state.h"
#include "vesk/plugin.h"

namespace {

// 4 x 2: top row red, green, blue, white; bottom row black, grey, yellow, cyan.
std::string ProbePicture() {
  BmpLayout layout;
  layout.width = 4;
  layout.height = 2;
  // Colours are listed left to right, top row first, so index 0 (red) is the top-left pixel and
  // index 7 (cyan) the bottom-right one. The pixel checks in the tests below rely on these two
  // corners.
  layout.pixels =
      Rows24(4, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0x808080, 0xffff00, 0x00ffff});
  return BmpBytes(layout);
}

// One script run and what it must leave behind: define goes into the define block, argument
// follows "probe.dll/", and value and text are what getret then puts in %0 and $0.
struct ProbeCase {
  const char* define;
  const char* before;  // script lines before the probe
  const char* argument;
  int32_t value;
  const char* text;
};

class HostExportTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(HostExportTest, ReportsWhatTheEngineHolds) {
  PluginGame game;
  game.dir.Write("pic.bmp", ProbePicture());
  const ProbeCase& c = GetParam();
  // For "spritedata 5" the body is the lsp line, exec_dll "probe.dll/spritedata 5", then the two
  // getret lines. An empty before just leaves a blank first line.
  const ScriptRun run = game.Run(c.define, std::string(c.before) + "\nexec_dll \"probe.dll/" +
                                               c.argument + "\"\ngetret %0\ngetret $0");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), c.value);
  EXPECT_EQ(run.Str(0), c.text);
}

// In "640 480 1920" the last number is 640 pixels times 3 bytes. The "bltsp 5" text is the
// picture's left column from the bottom up, each pixel as blue, green, red: black, then red as 0 0
// 255. With noloaderror a missing picture reaches the plug-in as a failed result and the script
// goes on.
INSTANTIATE_TEST_SUITE_P(
    Exports, HostExportTest,
    testing::Values(ProbeCase{"", "", "window", 1, ""}, ProbeCase{"", "", "size", 480, "640 480"},
                    ProbeCase{"", "", "dest", 0, "640 480 1920"},
                    ProbeCase{"", "", "src", 0, "640 480 1920"},
                    ProbeCase{"", "", "font", -7, "ＭＳ ゴシック"},
                    ProbeCase{"", "lsp 5,\":a/2,0,3;pic.bmp\",0,0", "spritedata 5", 2, "1 2 2"},
                    ProbeCase{"", "", "spritedata 1000", 0, "-1 -1 -1"},
                    ProbeCase{"", "", "dib pic.bmp", 1, "4 2 0 0"},
                    ProbeCase{"noloaderror", "", "dib missing.bmp", 0, "0 0 0 -1"},
                    ProbeCase{"", "lsp 5,\"pic.bmp\",0,0", "bltsp 5", 0, "0 0 0 / 0 0 255"},
                    ProbeCase{"", "", "bltsp -1", 0, "7 7 7 / 7 7 7"},
                    ProbeCase{"", "bg white,1", "bltbg", 0, "255 255 255 / 255 255 255"}));

// The font query gives the chosen face's place in the font menu's list of installed faces; a
// face the list lacks (the default face, say) leaves the index as it was.
TEST(HostExportTest, FontTypeGivesThePlaceInTheFontMenuList) {
  const struct {
    // "Mono" is only the beginning of listed names and must not match, so the comparison has to
    // cover the whole name.
    const char* chosen;
    int32_t index;
  } cases[] = {{"Mono A", 0}, {"Mono C", 2}, {"Mono", -7}, {"", -7}};
  TestEngine test;
  Engine& engine = *test.engine;
  engine.ui.fontChoices = {"Mono A", "Mono B", "Mono C"};
  engine.ui.fontsListed = true;
  for (const auto& c : cases) {
    engine.text.game.selectedFace = c.chosen;
    // Starting from "?" shows that the export writes the face even when it is empty, while -7,
    // which is no list place, shows an index left untouched.
    char face[VESK_FACE_NAME_SIZE] = "?";
    int32_t index = -7;
    // The export takes no engine argument, so it is called through CallPlugin, which receives the
    // engine, and not directly.
    CallPlugin(engine, VeskGetFontType, face, &index);
    EXPECT_STREQ(face, c.chosen);
    EXPECT_EQ(index, c.index) << c.chosen;
  }
}

// The same probe call as in the table above, but without noloaderror, so the failed load ends the
// script with an error.
TEST(HostExportTest, MissingPictureForAllocDibStopsWithTheLoadErrorAfterThePluginReturns) {
  PluginGame game;
  const ScriptRun run = game.Run("", "exec_dll \"probe.dll/dib missing.bmp\"");
  EXPECT_EQ(run.ErrorCaption(), "ロードエラー");
}

// Drawing exports: the display Surface afterwards.
TEST(HostExportTest, DrawingIntoTheDisplaySurface) {
  // Each case reads one display pixel at (x, y) as 0xRRGGBB. For the sp2 cases the 4 x 2 picture
  // centred on (2, 1) covers columns 0 to 3 and rows 0 to 1, so (0, 0) is its red corner and (3,
  // 1) its cyan one.
  const struct {
    const char* argument;
    int x, y;
    uint32_t rgb;
  } cases[] = {
      {"fill 300 -4 16", 3, 3, 0xff0010},      // components limited to 0-255
      {"clear", 3, 3, 0},                      //
      {"sp 5 9 300 10 20", 10, 20, 0xff0000},  // cell 9 of 1 draws cell 0, alpha 300 as 255
      {"sp 5 0 0 10 20", 10, 20, 0x000000},    // alpha 0 leaves the black display
      {"sp 999 0 255 10 20", 10, 20, 0},       // an empty sprite draws nothing
      {"bg", 0, 0, 0xffffff},                  // the background's top-left area
      {"bg2 320 240 100 100 0", 0, 0, 0xffffff},
      {"sp2 5 0 255 2 1 100 100 0", 0, 0, 0xff0000},  // the sprite centred on (2, 1)
      {"sp2 5 0 255 2 1 100 100 0", 3, 1, 0x00ffff},
  };
  PluginGame game;
  game.dir.Write("pic.bmp", ProbePicture());
  for (const auto& c : cases) {
    // The clear call blackens the display after the background and sprite are set up but leaves
    // both loaded. White or sprite colours found afterwards therefore come from the call under
    // test, not from the earlier bg line.
    const ScriptRun run =
        game.Run("", std::string("bg white,1\nlsp 5,\":c;pic.bmp\",0,0\n") +
                         "exec_dll \"probe.dll/clear\"\nexec_dll \"probe.dll/" + c.argument + "\"");
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(PixelAt(run.engine().graphics.run.display, c.x, c.y), c.rgb) << c.argument;
  }
}

// The limits are written back to the sprite's slot, not just used for the one drawing: cell 7 of 2
// becomes 1 and alpha -5 becomes 0.
TEST(HostExportTest, DrawSpKeepsTheLimitedCellAndAlpha) {
  PluginGame game;
  game.dir.Write("pic.bmp", ProbePicture());
  const ScriptRun run =
      game.Run("", "lsp 5,\":a/2,0,3;pic.bmp\",0,0\nexec_dll \"probe.dll/sp 5 7 -5 0 0\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const SpriteSlot& slot = run.engine().graphics.run.sprites.sprites[5].slot;
  EXPECT_EQ(slot.currentCell, 1);
  EXPECT_EQ(slot.alpha, 0);
}

TEST(HostExportTest, RenderSpriteDrawsIntoTheSceneAndRefreshShowsTheDisplay) {
  PluginGame game;
  game.dir.Write("pic.bmp", ProbePicture());
  const ScriptRun run = game.Run("",
                                 "lsp 5,\":c;pic.bmp\",0,0\n"
                                 "exec_dll \"probe.dll/render 5 0 100 50 255\"\n"
                                 "exec_dll \"probe.dll/refresh\"");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // The picture's top-left pixel lands on (100, 50), so its bottom-right one is at (103, 51).
  // These two checks read the scene, the last one the presented frame.
  EXPECT_EQ(PixelAt(run.engine().graphics.run.scene, 100, 50), 0xff0000u);
  EXPECT_EQ(PixelAt(run.engine().graphics.run.scene, 103, 51), 0x00ffffu);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 0, 0), 0x404040u);
}

TEST(HostExportTest, VpkGetFileFindsEntriesWithTheArchiveSwitchOff) {
  PluginGame game;
  // The first entry is stored uncompressed, so its text can be found as it stands in the archive
  // at the reported offset. The query in capitals also shows that the name's case does not matter.
  game.dir.Write("arc.vpk", ArchiveBytes({Stored("intro.txt", "hello"), Lzss("b.txt", "bbbb")}));
  const ScriptRun run = game.Run("",
                                 "exec_dll \"probe.dll/vpk INTRO.TXT\"\ngetret %0\ngetret $0\n"
                                 "exec_dll \"probe.dll/vpk nothing.txt\"\ngetret %1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(1), 0);
  std::istringstream report(run.Str(0));
  std::string path;
  int offset = -1, length = -1;
  report >> path >> offset >> length;
  EXPECT_EQ(length, 5);
  EXPECT_EQ(game.dir.Read("arc.vpk").substr(offset, 5), "hello") << path;
}

// A plug-in looping on VeskDoEvents learns that the window is closing; the close then ends the
// program once the plug-in has returned.
TEST(HostExportTest, DoEventsReportsTheCloseAndTheExitFollowsTheCall) {
  PluginGame game;
  TestEngine test;
  Engine& engine = *test.engine;
  const auto main =
      reinterpret_cast<VeskPlugInMainProc>(GetPluginProc(engine, "probe.dll", "VeskPlugInMain"));
  ASSERT_NE(main, nullptr);
  // The close must be queued before the plug-in starts, so that its first VeskDoEvents call
  // already finds it.
  engine.platform.PostMessage(Message{MessageKind::Close, 0, 0, 0, {}});
  int32_t value = -1;
  char text[VESK_RETURN_TEXT_SIZE] = {};
  // The exit is thrown only after the plug-in has returned: value has changed from -1 to 0 by
  // then. The engine pointer must be cleared on this path too, which the last check covers.
  EXPECT_THROW(CallPlugin(engine, main, nullptr, nullptr, "events", &value, text), ProcessExit);
  EXPECT_EQ(value, 0) << "the first VeskDoEvents call saw the close";
  EXPECT_EQ(HostEngine(), nullptr) << "no engine is left behind for later calls";
}

// 16-bit mono PCM WAV bytes at the rate.
std::string Wav16(uint32_t rate, const std::vector<int16_t>& samples) {
  // Gives the four bytes of a number lowest first, as RIFF files store them.
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  const uint32_t size = static_cast<uint32_t>(samples.size() * 2);
  // The 36 counts "WAVE" (4), the fmt chunk (24) and the data chunk's header (8); three samples
  // give size 6 and a RIFF size of 42. The braced strings hold format 1 with one channel, then 2
  // bytes per frame with 16 bits. They are lists of characters because a plain literal would end
  // at its first zero.
  std::string bytes = "RIFF" + u32(36 + size) + "WAVEfmt " + u32(16) + std::string{1, 0, 1, 0} +
                      u32(rate) + u32(rate * 2) + std::string{2, 0, 16, 0} + "data" + u32(size);
  bytes.append(reinterpret_cast<const char*>(samples.data()), size);
  return bytes;
}

TEST(SoundConverterTest, ResamplerDoublesAnElevenKilohertzSound) {
  PluginGame game;
  TestEngine test;
  Engine& engine = *test.engine;
  // The private directory must exist before the first conversion; it is checked for leftovers at
  // the end.
  engine.kernel.tempDir = std::make_unique<PrivateTempDir>();
  ASSERT_TRUE(engine.kernel.tempDir->Create());
  const auto wav = ConvertSoundBytes(engine, "resample.dll", "rsw", Wav16(11025, {0, 1000, 2000}));
  ASSERT_TRUE(wav.has_value());
  // Each new sample lies halfway between its neighbours, such as 500 between 0 and 1000. The last
  // one has no successor and is repeated, so three samples become six.
  EXPECT_EQ(*wav, Wav16(22050, {0, 500, 1000, 1500, 2000, 2000}));
  // Refusals come back as an empty optional, not as an exception: input that is no sound, a
  // one-shot plug-in named as the converter, and an extension containing path separators.
  EXPECT_FALSE(ConvertSoundBytes(engine, "resample.dll", "rsw", "not a sound"));
  EXPECT_FALSE(ConvertSoundBytes(engine, "fill.dll", "rsw", Wav16(11025, {0})));
  EXPECT_FALSE(ConvertSoundBytes(engine, "resample.dll", "/../x", Wav16(11025, {0})));
  // Successful and refused conversions alike must leave no file behind. This has to come before
  // Remove, since is_empty throws for a directory that no longer exists.
  EXPECT_TRUE(std::filesystem::is_empty(engine.kernel.tempDir->Path()));
  engine.kernel.tempDir->Remove();
}

}  // namespace
