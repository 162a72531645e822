#include "graphics/effect.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/blend.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/quake.h"
#include "kernel/exit.h"
#include "kernel/kernel_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"
#include "support/test_game.h"

namespace {

// Stored as the bytes 0x60, 0x40, 0x20. Its red of 0x20 keeps it apart from the scene pattern,
// where red is 0xc0.
constexpr uint32_t kOld = 0x204060;

// A scene in which every pixel differs from its neighbours and from the old picture.
Surface ScenePattern(int w, int h) {
  std::vector<uint32_t> rgb;
  // Green is y * 16 and blue x * 8, so at 32 x 16 they reach 240 and 248 and no two pixels are
  // equal. From column 32 on, blue would run over into green and the pattern would lose that
  // property.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgb.push_back(0xc00000 | static_cast<uint32_t>(y * 16) << 8 | static_cast<uint32_t>(x * 8));
  return Picture24(w, rgb);
}

struct EffectScreen : TinyScreen {
  EffectScreen() {
    graphics().run.display = Filled(32, 16, kOld);
    graphics().run.scene = ScenePattern(32, 16);
    graphics().game.imageLoad.noLoadError = true;  // the rule wipes run without a rule picture
  }
  void Run(int type, int ms, const ScreenRect* rect = nullptr) {
    RunEffect(*engine, static_cast<EffectType>(type), ms, "", rect);
  }
  uint32_t Ticks() { return platform.Ticks(); }
  const Surface& Frame(size_t i) { return platform.frames.at(i); }
};

// Which pixels of a frame show the scene (1) and which the old picture (0), top row first.
std::string Opened(const Surface& frame, const Surface& scene) {
  // One character per pixel and a newline per row, so on this screen row y starts at y * 33. A
  // mixed or foreign colour becomes '?', which makes a comparison with a map of 0 and 1 fail.
  std::string map;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t p = PixelAt(frame, x, y);
      map += p == PixelAt(scene, x, y) ? '1' : p == kOld ? '0' : '?';
    }
    map += '\n';
  }
  return map;
}

// A row of the opened map with the given columns open.
std::string OpenColumns(std::initializer_list<int> columns) {
  // The width is fixed to this screen; a column of 32 or more would write past the string.
  std::string row(32, '0');
  for (int x : columns) row[x] = '1';
  return row;
}

// The first row stands for the whole frame, which is enough where an effect opens full columns.
std::string Columns(const std::string& opened) {
  return opened.substr(0, opened.find('\n'));
}

class EffectEndTest : public testing::TestWithParam<int> {};

TEST_P(EffectEndTest, EndsShowingTheSceneWithNothingDirty) {
  EffectScreen screen;
  MarkDirty(*screen.engine, 1, 1, 5, 5);
  screen.Run(GetParam(), 320);
  EXPECT_EQ(Pixels(screen.graphics().run.display), Pixels(screen.graphics().run.scene));
  ASSERT_FALSE(screen.platform.frames.empty());
  EXPECT_EQ(Pixels(screen.platform.frames.back()), Pixels(screen.graphics().run.scene));
  EXPECT_TRUE(DirtyEmpty(screen.graphics().run.dirty));
}

// Effects that show the whole screen while they run (scrolls, mosaic in) still end with only
// their rectangle changed: nothing of their frames may stay outside it.
TEST_P(EffectEndTest, PartOfTheScreenEndsWithOnlyThatRectangleChanged) {
  EffectScreen screen;
  const ScreenRect rect{9, 3, 20, 12};
  screen.Run(GetParam(), 320, &rect);
  const Surface& display = screen.graphics().run.display;
  for (int y = 0; y < display.height; ++y)
    for (int x = 0; x < display.width; ++x) {
      const bool inside = x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
      ASSERT_EQ(PixelAt(display, x, y), inside ? PixelAt(screen.graphics().run.scene, x, y) : kOld)
          << "at " << x << "," << y;
    }
  ASSERT_FALSE(screen.platform.frames.empty());
  EXPECT_EQ(Pixels(screen.platform.frames.back()), Pixels(display));
}

// Type 16 is missing because it ends on blocks of the old picture, not on the scene. Types 0, 90
// and 99 have tests of their own.
INSTANTIATE_TEST_SUITE_P(Types, EffectEndTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17,
                                         18));

TEST(EffectTest, MosaicOutLeavesTheOldPictureInBlocksAndMarksTheScreen) {
  EffectScreen screen;
  // The largest block (80 on a narrow screen) covers the screen: one colour, from the
  // bottom-left pixel of the old picture.
  screen.graphics().run.display.Row(15)[0] = 0x11;
  screen.Run(16, 100);
  EXPECT_EQ(screen.platform.frames.size(), 5u);  // blocks of 5, 10, 20, 40, 80
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 31, 0), 0x204011u);
  EXPECT_EQ(PixelAt(screen.Frame(0), 4, 15), 0x204011u);  // a 5-pixel block
  EXPECT_EQ(PixelAt(screen.Frame(0), 5, 15), kOld);
  const ScreenRect& dirty = screen.graphics().run.dirty;
  EXPECT_EQ(dirty.right, 31);
  EXPECT_EQ(dirty.bottom, 15);
}

TEST(EffectTest, MosaicInStartsFromTheLargestBlocks) {
  EffectScreen screen;
  screen.Run(17, 100);
  ASSERT_EQ(screen.platform.frames.size(), 6u);  // 80, 40, 20, 10, 5, then the picture
  const uint32_t bottomLeft = PixelAt(screen.graphics().run.scene, 0, 15);
  for (uint32_t p : Pixels(screen.Frame(0))) ASSERT_EQ(p, bottomLeft);
  EXPECT_EQ(PixelAt(screen.Frame(4), 5, 15), PixelAt(screen.graphics().run.scene, 5, 15));
  EXPECT_EQ(PixelAt(screen.Frame(4), 6, 15), PixelAt(screen.graphics().run.scene, 5, 15));
}

TEST(EffectTest, HoldRedrawsTheOldPictureAndMarksTheScreen) {
  EffectScreen screen;
  screen.Run(90, 500);
  EXPECT_EQ(screen.platform.frames.size(), 10u);
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 3, 3), kOld);
  EXPECT_EQ(screen.Ticks(), 10u * 50 + 30);
  EXPECT_EQ(screen.graphics().run.dirty.right, 31);
}

TEST(EffectTest, BlindsOpenEverySixteenthColumnOfTheRectangle) {
  EffectScreen screen;
  const ScreenRect rect{4, 2, 24, 3};
  screen.Run(2, 160, &rect);
  const std::string first = Opened(screen.Frame(0), screen.graphics().run.scene);
  EXPECT_EQ(first.substr(0, 33), std::string(32, '0') + "\n");
  EXPECT_EQ(first.substr(2 * 33, 33), OpenColumns({4, 20}) + "\n");
  const std::string second = Opened(screen.Frame(1), screen.graphics().run.scene);
  EXPECT_EQ(second.substr(2 * 33, 33), OpenColumns({4, 5, 20, 21}) + "\n");
}

TEST(EffectTest, BackwardBlindsAndRowBlinds) {
  EffectScreen backwards;
  backwards.Run(3, 160);
  EXPECT_EQ(Columns(Opened(backwards.Frame(0), backwards.graphics().run.scene)),
            OpenColumns({15, 31}));
  EffectScreen rows;
  rows.Run(4, 160);
  const std::string first = Opened(rows.Frame(0), rows.graphics().run.scene);
  EXPECT_EQ(
      first, std::string(32, '1') + "\n" + [] {
        std::string rest;
        for (int i = 1; i < 16; ++i) rest += std::string(32, '0') + "\n";
        return rest;
      }());
}

TEST(EffectTest, CurtainOpensOneMoreColumnPerBandEachFrame) {
  EffectScreen screen;
  screen.Run(6, 640);
  EXPECT_EQ(Columns(Opened(screen.Frame(0), screen.graphics().run.scene)), OpenColumns({0}));
  // Frame 2: the first band opens its second column, the second band its first.
  EXPECT_EQ(Columns(Opened(screen.Frame(1), screen.graphics().run.scene)), OpenColumns({0, 1, 24}));
  // The curtain runs on to 32 * 1170 / 640 - 1 = 57 in steps of 24: three frames.
  EXPECT_EQ(screen.platform.frames.size(), 3u + 1);
}

TEST(EffectTest, CrossFadeUpdatesAlternateBytesByElapsedTime) {
  EffectScreen screen;
  const Surface& scene = screen.graphics().run.scene;
  screen.Run(10, 2560);  // one level per 10 ms
  // Frame 1, level 1: bytes at odd offsets mixed, even ones still old.
  const uint8_t* first = screen.Frame(0).Row(0);
  const uint8_t* n = scene.Row(0);
  const uint8_t old[3] = {0x60, 0x40, 0x20};
  EXPECT_EQ(first[0], old[0]);
  EXPECT_EQ(first[1], mul(1, n[1]) + mul(254, old[1]));
  EXPECT_EQ(first[2], old[2]);
  EXPECT_EQ(first[3], mul(1, n[3]) + mul(254, old[0]));
  // Frame 2: a 2 ms frame gives no level step, so it is stretched to 10 ms and level 2 mixes
  // the even bytes.
  const uint8_t* second = screen.Frame(1).Row(0);
  EXPECT_EQ(second[0], mul(2, n[0]) + mul(253, old[0]));
  EXPECT_EQ(second[1], first[1]);
  // 255 levels of 10 ms, the finished picture, then the effect blank.
  EXPECT_EQ(screen.platform.frames.size(), 255u + 1);
  EXPECT_EQ(screen.Ticks(), 254u * 10 + 2 + 30);
}

TEST(EffectTest, CrossFadeLevelAdvancesByTheFrameTime) {
  EffectScreen screen;
  screen.Run(10, 128);  // a 2 ms frame is worth 4 levels: 1, 5, 9, … 253, 255
  // From 1 to 253 in steps of 4 are 64 levels; the next step is cut to 255, which makes 65.
  EXPECT_EQ(screen.platform.frames.size(), 65u + 1);
}

TEST(EffectTest, ScrollSlidesTheWindowAndBringsInTheSceneStrip) {
  EffectScreen screen;
  screen.Run(11, 512);
  const Surface& frame = screen.Frame(0);
  const Surface& scene = screen.graphics().run.scene;
  EXPECT_EQ(PixelAt(frame, 0, 5), PixelAt(scene, 24, 5));
  EXPECT_EQ(PixelAt(frame, 7, 5), PixelAt(scene, 31, 5));
  EXPECT_EQ(PixelAt(frame, 8, 5), kOld);
  EXPECT_EQ(PixelAt(screen.Frame(1), 8, 5), PixelAt(scene, 24, 5));
  EXPECT_EQ(PixelAt(screen.Frame(1), 0, 5), PixelAt(scene, 16, 5));
  EffectScreen up;
  up.Run(14, 512);
  EXPECT_EQ(PixelAt(up.Frame(0), 3, 10), PixelAt(up.graphics().run.scene, 3, 0));
  EXPECT_EQ(PixelAt(up.Frame(0), 3, 9), kOld);
}

struct TimingCase {
  const char* name;
  EffectSpeed speed;
  bool skipping;
  bool cut;
  uint32_t ms;  // virtual time of effect 2 over 1600 ms
};

class EffectTimingTest : public testing::TestWithParam<TimingCase> {};

TEST_P(EffectTimingTest, SpeedAndSkippingShortenTheEffect) {
  const TimingCase& c = GetParam();
  EffectScreen screen;
  screen.graphics().saved.effectSpeed = c.speed;
  screen.graphics().game.effectCut = c.cut;
  screen.engine->input.skipMode = c.skipping;
  screen.Run(2, 1600);
  EXPECT_EQ(screen.Ticks(), c.ms);
  EXPECT_EQ(Pixels(screen.graphics().run.display), Pixels(screen.graphics().run.scene));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectTimingTest,
    testing::Values(TimingCase{"normal", EffectSpeed::Normal, false, false, 16 * 100 + 30},
                    TimingCase{"halved", EffectSpeed::Halved, false, false, 16 * 50 + 30},
                    TimingCase{"instant", EffectSpeed::Instant, false, false, 0},
                    TimingCase{"skipping", EffectSpeed::Normal, true, false, 16 * 12 + 30},
                    TimingCase{"skipping_with_cut", EffectSpeed::Normal, true, true, 0},
                    TimingCase{"halved_and_skipping", EffectSpeed::Halved, true, false,
                               16 * 6 + 30}),
    [](const auto& info) { return std::string(info.param.name); });

// The frames and the pause after the effect wait through the wait loop: once a reset is
// requested, the effect still ends showing the scene but waits no more.
TEST(EffectTest, ARequestedResetEndsTheWaitsOfTheFrames) {
  EffectScreen screen;
  screen.engine->kernel.requests.restart = true;
  screen.Run(2, 1600);
  EXPECT_EQ(screen.Ticks(), 0u);
  EXPECT_EQ(Pixels(screen.graphics().run.display), Pixels(screen.graphics().run.scene));
}

// A negative effect blank is no pause at all, not one of some 49 days.
TEST(EffectTest, ANegativeEffectBlankPausesNothing) {
  EffectScreen screen;
  screen.graphics().game.effectBlank = -5;
  screen.Run(2, 160);
  EXPECT_EQ(screen.Ticks(), 160u);
}

struct ErrorCase {
  int type;
  const char* message;
};

class EffectErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(EffectErrorTest, Stops) {
  EffectScreen screen;
  try {
    RunEffect(*screen.engine, static_cast<EffectType>(GetParam().type), 100, "fade.dll/x", nullptr);
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, "エラー");
    EXPECT_EQ(error.text.substr(0, error.text.find('\n')), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectErrorTest,
    testing::Values(ErrorCase{-1, "未定義のエフェクトを使いました"},
                    ErrorCase{50, "不正なエフェクト番号です。EFFECT命令をチェックしてください。"},
                    ErrorCase{99, "エフェクトに指定したDLLが不正です"}));

TEST(EffectTest, InstantSpeedTurnsALibraryEffectIntoACut) {
  EffectScreen screen;
  screen.graphics().saved.effectSpeed = EffectSpeed::Instant;
  screen.Run(99, 1000);
  EXPECT_EQ(Pixels(screen.graphics().run.display), Pixels(screen.graphics().run.scene));
}

TEST(EffectTest, TypeZeroChangesNothing) {
  EffectScreen screen;
  MarkDirty(*screen.engine, 1, 2, 3, 4);
  screen.Run(0, 100);
  EXPECT_TRUE(screen.platform.frames.empty());
  EXPECT_EQ(screen.graphics().run.dirty.right, 3);
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 1, 2), kOld);
}

TEST(EffectTest, OnlyTheRectangleReachesTheDisplay) {
  EffectScreen screen;
  const ScreenRect rect{2, 3, 5, 6};
  screen.Run(1, 0, &rect);
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 2, 3),
            PixelAt(screen.graphics().run.scene, 2, 3));
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 5, 6),
            PixelAt(screen.graphics().run.scene, 5, 6));
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 6, 6), kOld);
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 5, 7), kOld);
  EXPECT_EQ(screen.Ticks(), 0u);  // no effect blank after type 1
}

// A rule picture of two columns: rule value 0 on the left, 200 on the right (tiled).
struct RuleScreen : EffectScreen {
  ScratchDir dir;
  RuleScreen() {
    BmpLayout layout;
    layout.width = 2;
    layout.pixels = Rows24(2, {0x000000, 0x0000c8});
    dir.Write("rule.bmp", BmpBytes(layout));
  }
  void Run(int type, int ms) {
    RunEffect(*engine, static_cast<EffectType>(type), ms, "rule.bmp", nullptr);
  }
};

TEST(EffectTest, HardRuleWipeCopiesPixelsOnceTheThresholdReachesTheirRule) {
  RuleScreen screen;
  screen.Run(15, 2560);  // one threshold step per 10 ms
  EXPECT_EQ(Columns(Opened(screen.Frame(0), screen.graphics().run.scene)),
            "10101010101010101010101010101010");
  EXPECT_EQ(Columns(Opened(screen.Frame(198), screen.graphics().run.scene)),
            "10101010101010101010101010101010");
  EXPECT_EQ(Columns(Opened(screen.Frame(199), screen.graphics().run.scene)), std::string(32, '1'));
  EXPECT_EQ(screen.platform.frames.size(), 254u + 1);
}

TEST(EffectTest, SoftRuleWipeMixesByLevelMinusRule) {
  RuleScreen screen;
  screen.Run(18, 5120);  // one level per 10 ms
  const Surface& scene = screen.graphics().run.scene;
  const uint8_t* first = screen.Frame(0).Row(0);
  const uint8_t* n = scene.Row(0);
  EXPECT_EQ(first[0], mul(1, n[0]) + mul(254, 0x60));  // level 1 over rule 0
  EXPECT_EQ(first[3], 0x60);                           // rule 200: not yet
  const uint8_t* later = screen.Frame(209).Row(0);     // level 210
  EXPECT_EQ(later[3], mul(10, n[3]) + mul(245, 0x60));
  EXPECT_EQ(PixelAt(screen.Frame(254), 0, 0), PixelAt(scene, 0, 0));  // level 255: done
  EXPECT_EQ(screen.platform.frames.size(), 511u + 1);
}

TEST(QuakeTest, RandomShakeStepsEveryHundredMilliseconds) {
  EffectScreen screen;
  Quake(*screen.engine, 5, 250);
  EXPECT_EQ(screen.platform.frames.size(), 2u + 1);
  EXPECT_EQ(screen.Ticks(), 200u);
  EXPECT_EQ(Pixels(screen.platform.frames.back()), Pixels(screen.graphics().run.display));
}

TEST(QuakeTest, HorizontalSwingDiesDownCycleByCycle) {
  EffectScreen screen;
  screen.graphics().run.display = ScenePattern(32, 16);
  QuakeX(*screen.engine, 2, 320);  // 32 positions of 10 ms
  ASSERT_EQ(screen.platform.frames.size(), 32u + 1);
  EXPECT_EQ(screen.Ticks(), 320u);
  const Surface& display = screen.graphics().run.display;
  // Cycle 1 moves in strides of 8 up to 32 pixels, cycle 2 in strides of 4.
  EXPECT_EQ(PixelAt(screen.Frame(1), 8, 3), PixelAt(display, 0, 3));
  EXPECT_EQ(PixelAt(screen.Frame(1), 7, 3), 0u);
  EXPECT_EQ(PixelAt(screen.Frame(9), 0, 3), PixelAt(display, 8, 3));
  EXPECT_EQ(PixelAt(screen.Frame(9), 31, 3), 0u);
  EXPECT_EQ(PixelAt(screen.Frame(17), 4, 3), PixelAt(display, 0, 3));
  EXPECT_EQ(Pixels(screen.Frame(16)), Pixels(display));
}

TEST(QuakeTest, VerticalSwing) {
  EffectScreen screen;
  screen.graphics().run.display = ScenePattern(32, 16);
  QuakeY(*screen.engine, 1, 160);
  ASSERT_EQ(screen.platform.frames.size(), 16u + 1);
  EXPECT_EQ(PixelAt(screen.Frame(1), 5, 3), PixelAt(screen.graphics().run.display, 5, 0));
  EXPECT_EQ(PixelAt(screen.Frame(1), 5, 2), 0u);
}

TEST(QuakeTest, FlushOutEndsWhite) {
  EffectScreen screen;
  FlushOut(*screen.engine, 270);
  EXPECT_EQ(screen.platform.frames.size(), 28u + 1);
  EXPECT_EQ(screen.Ticks(), 280u);
  for (const Surface* s : {&screen.graphics().run.display, &screen.graphics().run.scene})
    EXPECT_EQ(PixelAt(*s, 7, 7), 0xffffffu);
  // The first frame lays a quarter of the brightened zoom over the scene.
  const uint8_t* first = screen.Frame(0).Row(0);
  const Surface original = ScenePattern(32, 16);
  const uint8_t* scene = original.Row(0);
  EXPECT_EQ(first[2], mul(std::min(255, 0x20 + 32), 64) + mul(scene[2], 191));
}

TEST(EffectTest, LibraryEffectGetsTheRectangleArgumentAndAdjustedDuration) {
  EffectScreen screen;
  ScratchDir dir;
  std::filesystem::copy_file(VESK_TEST_EFFECT, dir.Path() + "/fade.so");
  screen.graphics().saved.effectSpeed = EffectSpeed::Halved;
  MarkDirty(*screen.engine, 1, 1, 2, 2);
  const ScreenRect rect{-5, 0, 40, 99};  // clamped to the screen
  RunEffect(*screen.engine, EffectType::Library, 200, "FADE.DLL/Zoom", &rect);
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 0, 15), 0x0f5a64u);  // bottom 15, 'Z', 100 ms
  EXPECT_EQ(PixelAt(screen.graphics().run.display, 31, 0),
            PixelAt(screen.graphics().run.scene, 31, 0));
  EXPECT_TRUE(DirtyEmpty(screen.graphics().run.dirty));
  EXPECT_EQ(screen.Ticks(), 30u);  // the effect blank
}

// The rule wipes and the mosaics update the display Surface frame by frame: a screenshot taken
// while they run shows what the window shows.
class FrameByFrameEffectTest : public testing::TestWithParam<int> {};

TEST_P(FrameByFrameEffectTest, DisplaySurfaceFollowsEveryFrame) {
  EffectScreen screen;
  screen.platform.alongside = &screen.graphics().run.display;
  screen.Run(GetParam(), 320);
  const auto& frames = screen.platform.frames;
  ASSERT_GT(frames.size(), 2u);
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(Pixels(frames[i]), Pixels(screen.platform.alongsideFrames[i])) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Types, FrameByFrameEffectTest, testing::Values(15, 16, 17, 18),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Type" + std::to_string(info.param);
                         });

}  // namespace
