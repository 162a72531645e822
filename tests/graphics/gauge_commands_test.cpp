// Bars and numbers in the composed scene, the colour filters and the reduced screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/cell_font.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// Runs short scripts against the engine and compares the scene, the dirty rectangle, the
// screenshot or the error text with values worked out by hand. RunBody wraps a script body with
// GameScript, runs it in a new scratch folder and hands back the finished run; Scene and SceneRow
// then read pixels out of that run's engine. The ScratchDir ends with RunBody, so the screenshot
// test, which needs a picture file, makes its own folder and calls RunWithCellFont itself. The
// parameterised suites keep script text and expected result side by side, so a new case is
// normally one more table line.
ScriptRun RunBody(const std::string& body) {
  ScratchDir dir;
  ScriptRun run = RunWithCellFont(dir, GameScript("", body));
  return run;
}

uint32_t Scene(const ScriptRun& run, int x, int y) {
  return PixelAt(run.engine().graphics.run.scene, x, y);
}

// Pixels of one scene row from x0 (inclusive) to x1 (exclusive).
std::vector<uint32_t> SceneRow(const ScriptRun& run, int y, int x0, int x1) {
  std::vector<uint32_t> row;
  for (int x = x0; x < x1; ++x) row.push_back(Scene(run, x, y));
  return row;
}

struct BarCase {
  const char* name;
  const char* bar;
  // Counted from the bar's left edge at x = 10, not from the scene's: 99 means scene column 109.
  int lastFilled;  // -1: nothing
};

class GaugeBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(GaugeBarTest, FillsItsShareOfTheWidth) {
  // The background differs from the bar's colour, so a pixel the bar leaves out can be told from a
  // filled one. Cases whose bar text ends in repaint redraw before this print.
  const ScriptRun run = RunBody(std::string("bg #000080,1:") + GetParam().bar + ":print 1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const int last = GetParam().lastFilled;
  if (last >= 0) {
    // Opposite corners of the filled part: the bar starts at (10, 20) and is 10 high, so its last
    // row is 29.
    EXPECT_EQ(Scene(run, 10, 20), 0xff8000u);
    EXPECT_EQ(Scene(run, 10 + last, 29), 0xff8000u);
  }
  // In the Huge case the next column would be 10 + 629 + 1 = 640, one past the scene's last, so
  // there is no pixel to read.
  if (10 + last + 1 < 640) {
    EXPECT_EQ(Scene(run, 10 + last + 1, 25), 0x000080u);
  }
  // Row 30 and column 9 lie just outside the bar and must keep the background in every case,
  // filled or empty.
  EXPECT_EQ(Scene(run, 10, 30), 0x000080u);
  EXPECT_EQ(Scene(run, 9, 25), 0x000080u);
}

// The filled width is value * width / maximum: Half gives 50 * 200 / 100 = 100 columns, the last
// at offset 99. Over gives 300 * 20 / 100 = 60, so a value above the maximum runs past the given
// width. In Huge the product of value and width does not fit in 32 bits, and the bar must still
// reach the scene's right edge, column 639. A zero or negative value, or a maximum of 0, draws
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeBarTest,
    testing::Values(BarCase{"Half", "bar 0,50,10,20,200,10,100,#ff8000", 99},
                    BarCase{"Full", "bar 99,100,10,20,200,10,100,#ff8000", 199},
                    BarCase{"Over", "bar 5,300,10,20,20,10,100,#ff8000:repaint", 59},
                    BarCase{"Zero", "bar 0,0,10,20,200,10,100,#ff8000", -1},
                    BarCase{"Negative", "bar 0,-5,10,20,200,10,100,#ff8000", -1},
                    BarCase{"NoMaximum", "bar 0,5,10,20,200,10,0,#ff8000", -1},
                    BarCase{"Cleared", "bar 0,50,10,20,200,10,100,#ff8000:barclear:repaint", -1},
                    BarCase{"Huge", "bar 0,2000000000,10,20,2000000000,10,2000000000,\"#ff8000\"",
                            629}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GaugeTest, MovingABarMarksItsOldAndNewPlace) {
  const ScriptRun run =
      RunBody("bar 1,10,0,0,10,5,10,#ffffff:print 1:bar 1,10,100,50,10,5,10,#ffffff");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const ScreenRect& dirty = run.engine().graphics.run.dirty;
  // The rectangle must hold both places: the old one spans 0 to 10 by 0 to 5, the new one 100 to
  // 110 by 50 to 55. Right and bottom are exclusive.
  EXPECT_EQ(dirty.left, 0);
  EXPECT_EQ(dirty.top, 0);
  EXPECT_EQ(dirty.right, 110);
  EXPECT_EQ(dirty.bottom, 55);
}

TEST(GaugeTest, NumbersAreRightAlignedInThreeCells) {
  // Cells 4 wide and 6 high: "  7" covers only the third cell, in the number's colour.
  const ScriptRun run = RunBody("bg #000000,1:prnum 3,7,20,10,4,6,#00ff00:print 1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // The third cell starts at 20 + 2 * 4 = 28. The row is read from x = 19, so nine background
  // pixels come first, then the cell's four, then x = 32 outside the number.
  EXPECT_EQ(Hex(SceneRow(run, 12, 19, 33)),
            Hex({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00ff00, 0x00ff00, 0x00ff00, 0x00ff00, 0}));
  // Cells are 6 high from y = 10, so row 15 is the last one covered and row 16 is background
  // again.
  EXPECT_EQ(Scene(run, 28, 15), 0x00ff00u);
  EXPECT_EQ(Scene(run, 28, 16), 0u);
  // The minus sign takes a cell of its own, so -42 fills all three cells, x = 20 to 31.
  const ScriptRun wide = RunBody("bg #000000,1:prnum 3,-42,20,10,4,6,#00ff00:print 1");
  EXPECT_EQ(Hex(SceneRow(wide, 12, 20, 32)), Hex(std::vector<uint32_t>(12, 0x00ff00)));
  const ScriptRun cleared = RunBody("bg #000000,1:prnum 3,7,20,10,4,6,#00ff00:prnumclear:repaint");
  EXPECT_EQ(Scene(cleared, 28, 12), 0u);
}

TEST(GaugeTest, NumbersLieOverBarsAndUnderTheFilters) {
  // Bar and number cover the same 12 x 6 pixels: the bar is full at 1 of 1, and 100 takes three
  // cells 4 wide.
  const ScriptRun run = RunBody(
      "bg #000000,1:bar 0,1,20,10,12,6,1,#ff0000:"
      "prnum 0,100,20,10,4,6,#0000ff:nega 1:print 1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(Scene(run, 20, 12), 0x0000ffu);
  EXPECT_EQ(Scene(run, 40, 40), 0xffffffu);
}

struct FilterCase {
  const char* name;
  const char* filters;
  uint32_t expected;
};

class MonocroNegaTest : public testing::TestWithParam<FilterCase> {};

// Over 0x804020: grey (128 + 64 + 32) / 3 = 74; inverted first the grey is (127 + 191 + 223) / 3
// = 180.
TEST_P(MonocroNegaTest, FiltersTheComposedScene) {
  const ScriptRun run = RunBody(std::string("bg #804020,1:") + GetParam().filters + ":print 1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(Hex({Scene(run, 3, 3)}), Hex({GetParam().expected}));
}

// Tinted scales the grey 74 by each channel of the colour: 74 * 255 / 255 = 0x4a, 74 * 128 / 255 =
// 0x25, and 0. The two invert orders differ by one because the grey is rounded down: inverting
// afterwards gives 255 - 74 = 181 (0xb5), inverting first gives 180 (0xb4).
INSTANTIATE_TEST_SUITE_P(
    Cases, MonocroNegaTest,
    testing::Values(FilterCase{"Grey", "monocro #ffffff", 0x4a4a4a},
                    FilterCase{"Tinted", "monocro #ff8000", 0x4a2500},
                    FilterCase{"Off", "monocro #ffffff:monocro OFF", 0x804020},
                    FilterCase{"InvertBefore", "monocro #ffffff:nega 1", 0xb4b4b4},
                    FilterCase{"InvertAfter", "monocro #ffffff:nega 2", 0xb5b5b5},
                    FilterCase{"InvertOnly", "nega 1", 0x7fbfdf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GaugeTest, ScreenshotIsTheDisplayReducedByAveraging) {
  // Top half: columns of black and 0xfefefe alternate; bottom half 0x204060.
  std::vector<uint32_t> rgb;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) rgb.push_back(y >= 240 ? 0x204060 : (x % 2 ? 0xfefefe : 0));
  ScratchDir dir;
  dir.Write("cols.bmp", Bmp24(640, rgb));
  const ScriptRun run =
      RunWithCellFont(dir, GameScript("", "bg \"cols.bmp\",1:getscreenshot 320,240"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface& shot = run.engine().graphics.run.offscreen.screenshot.surface;
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 240);
  EXPECT_EQ(shot.bitsPerPixel, 24);
  // Each screenshot pixel averages a 2 x 2 block. In the top half that is two columns of 0 and two
  // of 0xfe, so 0x7f; plain sampling would give one or the other. Row 119 covers display rows 238
  // and 239, row 120 starts at 240, so the halves must not mix.
  EXPECT_EQ(Hex({PixelAt(shot, 0, 0), PixelAt(shot, 319, 119), PixelAt(shot, 5, 120),
                 PixelAt(shot, 319, 239)}),
            Hex({0x7f7f7f, 0x7f7f7f, 0x204060, 0x204060}));
  // The display, not the scene, is reduced.
  const ScriptRun drawn =
      RunWithCellFont(dir, GameScript("", "bg \"cols.bmp\",1:drawfill 255,0,0:getscreenshot 8,8"));
  // Had the scene been reduced, this bottom corner would show the picture's 0x204060 and not the
  // red of drawfill.
  EXPECT_EQ(PixelAt(drawn.engine().graphics.run.offscreen.screenshot.surface, 7, 7), 0xff0000u);
}

struct ErrorCase {
  const char* name;
  const char* body;
  const char* message;
};

class GaugeErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(GaugeErrorTest, StopsWithAClearMessage) {
  const ScriptRun run = RunBody(GetParam().body);
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// Messages are compared whole, including the offending values. Numbers run from 0 to 99: 99 is
// accepted by the Full bar case above, while 100 and -1 stop the script here. Picture sizes are
// refused when zero, negative or too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeErrorTest,
    testing::Values(
        ErrorCase{"MonocroWord", "monocro grey",
                  "monocro命令の次は#rrggbbで色指定、もしくは、offでモノクロ指定を解除、です。"},
        ErrorCase{"BarNumber", "bar 100,1,0,0,1,1,1,#ffffff", "barの番号100は0～99の範囲外です。"},
        ErrorCase{"PrnumNumber", "prnum -1,1,0,0,1,1,#ffffff",
                  "prnumの番号-1は0～99の範囲外です。"},
        ErrorCase{"PrnumHuge", "prnum 0,1,0,0,100000,100000,#ffffff",
                  "画像の大きさ900000x300000は作れません。"},
        ErrorCase{"ScreenshotEmpty", "getscreenshot 0,10", "画像の大きさ0x10は作れません。"},
        ErrorCase{"ScreenshotNegative", "getscreenshot 10,-1", "画像の大きさ10x-1は作れません。"},
        ErrorCase{"ScreenshotHuge", "getscreenshot 100000,100000",
                  "画像の大きさ100000x100000は作れません。"},
        ErrorCase{"ColourWord", "bar 0,1,0,0,1,1,1,\"red\"",
                  "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
