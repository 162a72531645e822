// Text commands run from scripts: window set-up and its errors, the typing position, the page
// text, line-end waits, full-width digits of expanded variables, traps and the script timer.
#include <gtest/gtest.h>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

// One script run and the single numeric variable it must leave behind. Scripts that produce two
// results move or place the interesting one into that variable.
struct ScriptCase {
  const char* name;
  const char* define;
  const char* body;
  int variable;
  int32_t value;
  // Cases that need no clicks leave this out and run with an empty input script.
  const char* input = "";
};

// The positions are origin plus cells times advance. With the default origin (21, 16) and advances
// 26 and 28, "locate 3,2" gives x = 21 + 78 = 99 and y = 16 + 56 = 72. The setwindow case has a
// cell height of 22 and a gap of 6, hence its advance of 28 from the top at 20. In vertical
// writing the second locate operand counts columns from the right, so column 1 of 23 lies at index
// 21.
const ScriptCase kCases[] = {
    {"CursorPosition", "", "locate 3,2:getcursorpos %0,%1:mov %2,%0", 2, 21 + 3 * 26},
    {"CursorPositionY", "", "locate 3,2:getcursorpos %1,%0", 0, 16 + 2 * 28},
    {"NextLine", "", "textspeed 0\nあい\ngetnextline %1,%0", 0, 16 + 2 * 28},
    {"SetwindowAdvances", "",
     "setwindow 10,20,10,5,20,22,4,6,0,0,0,#000000,0,0,639,479:locate 1,1:getcursorpos %0,%1:"
     "mov %2,%1",
     2, 20 + 28},
    {"VerticalCursorPosition", "", "tateyoko 1:locate 2,1:getcursorpos %0,%1", 0,
     21 + (23 - 1 - 1) * 26},
    {"IsskipOff", "", "isskip %0", 0, 0},
    {"IsPageAfterNothing", "", "ispage %0", 0, 0},
    {"TimerCounts", "", "resettimer:wait 300:gettimer %0:mov %1,%0/100", 1, 3},
    {"WaittimerWaitsFromTheBase", "", "resettimer:wait 100:waittimer 500:gettimer %0:mov %1,%0/100",
     1, 5},
    {"TrapFiresOnAFlaggedClick", "",
     "trap *hit:mov %0,1\n*loop\nwait 10:goto *loop\n*hit\nmov %0,2", 0, 2,
     "wait 100\nclick 5 5\n"},
    {"TimertrapFires", "", "timertrap *hit,200:mov %0,1\n*loop\nwait 10:goto *loop\n*hit\nmov %0,3",
     0, 3},
    {"TimertrapStoppedWaitsForResume", "",
     "timertrap *hit,50:timertrap stop:wait 100:mov %0,1:timertrap resume:mov %0,5\n*hit\nadd "
     "%0,10",
     0, 11},
};

// The parameterized tests register under the "Cases/" prefix, so the plain TEST cases that share
// this name form a separate suite without this fixture.
class TextScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(TextScriptTest, SetsTheVariable) {
  const ScriptCase& c = GetParam();
  ScriptRun run = RunText(c.define, c.body, c.input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // The timer cases divide by 100, so 300 to 399 ms all pass as 3. The waittimer case expects 5,
  // not 6, because its 500 ms count from resettimer and include the 100 ms already waited. In the
  // stopped timertrap case the jump comes at the resume, skipping "mov %0,5": 1 + 10 = 11, where
  // falling through would give 15.
  EXPECT_EQ(run.Num(c.variable), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScriptTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  const char* body;
  const char* caption;
  const char* message;
};

// Captions are compared exactly, so the full-width exclamation mark of the last case matters: it
// is a different caption from the plain one above it.
const ErrorCase kErrors[] = {
    {"NegativeLines", "setwindow 0,0,10,-1,20,20,0,0,0,0,0,#000000,0,0,100,100", "エラー",
     "setwindowの縦横文字数指定が間違っています。"},
    {"CursorNumber", "setcursor 2,\"a.bmp\",0,0", "エラー",
     "カーソルは０（通常）と１（クリック消去用）です。"},
    {"IsskipOperand", "isskip 3", "構文エラー", "isskipの引数は数字変数です。"},
    {"GettextOperand", "gettext %1", "構文エラー", "gettextの引数は文字変数です。"},
    {"TrapOperand", "trap now", "エラー",
     "trap命令のパラメータは、offもしくは*ラベル名もしくはstopもしくはresumeです。"},
    {"MousecursorWord", "mousecursor on", "エラー",
     "mousecursorのパラメータは、offかファイル名です。"},
    {"MousecursorMissing", "mousecursor \"none.cur\"", "エラー",
     "カーソルファイルが見つかりません。"},
    {"SetcolorNumber", "setcolor 256,#ffffff", "エラー", "setcolorの番号は0-255です"},
    {"TextmodeZero", "textmode 0:あ", "エラー！",
     "textmodeが非表示設定なのに文字を書こうとしました。"},
};

class TextScriptErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(TextScriptErrorTest, Reports) {
  const ErrorCase& c = GetParam();
  ScriptRun run = RunText("", c.body);
  EXPECT_EQ(run.ErrorCaption(), c.caption);
  EXPECT_EQ(run.ErrorMessage(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScriptErrorTest, testing::ValuesIn(kErrors),
                         [](const auto& info) { return info.param.name; });

TEST(TextScriptTest, ExpandedNumbersAreFullWidthOnThePage) {
  // The closing "/" keeps the line open, and gettext then reads the typed text, in which the minus
  // sign is widened along with the digits.
  ScriptRun run = RunText("", "mov %3,-105:textspeed 0\n値%3です/\ngettext $0");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "値－１０５です");
}

TEST(TextScriptTest, SetwindowEmptiesThePageAndSetwindow3KeepsTheRecord) {
  // $0 is read after setwindow3 and still holds the first text. $1 is read after setwindow and is
  // empty, although "う" had been added to the same page.
  ScriptRun run =
      RunText("",
              "textspeed 0\nあい/\nsetwindow3 21,16,23,16,26,26,0,2,0,1,1,#999999,0,0,"
              "639,479\ngettext $0\nう/\nsetwindow 21,16,23,16,26,26,0,2,0,1,1,#999999,0,"
              "0,639,479\ngettext $1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "あい");
  EXPECT_EQ(run.Str(1), "");
  EXPECT_EQ(run.engine().text.window.column, 0);
}

TEST(TextScriptTest, TateyokoMidPageWaitsForThePageEnd) {
  // The "あ/" leaves text on the page, so the new direction is only noted as pending. On an empty
  // page, as in the VerticalCursorPosition case, it applies at once.
  ScriptRun run = RunText("", "textspeed 0:autoclick 1\nあ/\ntateyoko 1:locate 0,0:mov %0,1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(run.engine().text.window.vertical);
  EXPECT_TRUE(run.engine().text.window.pendingVertical);
}

// linepage ends every line with a page wait; linepage2 with "@" until the last n lines.
TEST(TextScriptTest, LinepageClearsThePageAfterEachLine) {
  // The same body runs twice, so the define alone accounts for the difference. Autoclick gets the
  // paged run past its page wait without scripted clicks.
  const char* body = "textspeed 0:autoclick 1\nあい\ngettext $0";
  ScriptRun plain = RunText("", body);
  ScriptRun paged = RunText("linepage", body);
  ASSERT_FALSE(plain.error || paged.error);
  EXPECT_EQ(plain.Str(0), "あい");
  EXPECT_EQ(plain.engine().text.window.line, 1);
  EXPECT_EQ(paged.Str(0), "");
  EXPECT_EQ(paged.engine().text.window.line, 0);
}

TEST(TextScriptTest, Linepage2WaitsAtLinesAndEndsThePageNearTheBottom) {
  ScriptRun run = RunText("linepage2 2",
                          "setwindow 21,16,23,4,26,26,0,2,0,1,1,#999999,0,0,639,479:autoclick 1\n"
                          "あ\nい\ngettext $0\nう\ngettext $1\nえ\ngettext $2");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Lines 0 and 1 end with "@"; line 2 (>= 4 - 2) ends the page.
  EXPECT_EQ(run.Str(0), "あい");
  EXPECT_EQ(run.Str(1), "");
  EXPECT_EQ(run.Str(2), "え");
  EXPECT_EQ(run.engine().text.window.line, 1);
}

// The text stays over a new picture when the window stays (erasetextwindow 0), and goes with
// the window otherwise.
uint32_t DisplayAt(const ScriptRun& run, int x, int y) {
  // Pixels are three bytes in blue, green, red order; the result is 0xRRGGBB, so it compares
  // directly with script colours.
  const uint8_t* p = run.engine().graphics.run.display.Row(y) + 3 * x;
  return static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
}

TEST(TextScriptTest, TextLayerSurvivesABackgroundChangeWhenTheWindowStays) {
  ScriptRun kept = RunText("", "erasetextwindow 0:textspeed 0\nあ/\nbg #ff0000,1");
  ASSERT_FALSE(kept.error) << kept.ErrorMessage();
  EXPECT_EQ(DisplayAt(kept, 21 + 5, 16 + 5), 0xffffffu);            // the glyph cell
  // The window darkens the picture beneath it by its shade 0x99; the factor 0x10000 moves the
  // result into the red byte.
  EXPECT_EQ(DisplayAt(kept, 300, 300), mul(255, 0x99) * 0x10000u);  // red under the window
  ScriptRun hidden = RunText("", "textspeed 0\nあ/\nbg #ff0000,1");
  ASSERT_FALSE(hidden.error) << hidden.ErrorMessage();
  // With the window gone, the same glyph pixel shows the bare picture, neither white nor shaded.
  EXPECT_EQ(DisplayAt(hidden, 21 + 5, 16 + 5), 0xff0000u);
  EXPECT_FALSE(hidden.engine().text.window.shown);
}

}  // namespace
