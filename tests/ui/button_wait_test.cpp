// The button waits: the value each way of ending one returns, hit areas and their edges, the
// mask, overlapping buttons, time-outs on the virtual clock, and what stays defined afterwards.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "support/ui_fixture.h"
#include "text/text_state.h"

namespace {

// Sprite 1 (two cells) at (100, 100) is button 7: its area is x 100-119, y 100-119.
constexpr const char* kSpriteButton = "lsp 1,\":l/2,0,3;btn.bmp\",100,100:spbtn 1,7:";

// One way of ending a wait. The script is built as the sprite button, then setup, then the wait,
// all on one line, so a setup that isn't empty has to end with a colon.
struct WaitCase {
  const char* name;
  const char* define;
  const char* setup;  // before the wait
  // Left empty when nothing should happen and the wait must run into its time-out.
  const char* input;
  int32_t expected;
};

class ButtonWaitReturns : public testing::TestWithParam<WaitCase> {};

TEST_P(ButtonWaitReturns, StoresTheValueOfHowTheWaitEnded) {
  const WaitCase& c = GetParam();
  // btnwait2 writes its result to %0, the variable compared below.
  const ScriptRun run =
      RunUi(c.define, std::string(kSpriteButton) + c.setup + "btnwait2 %0", c.input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), c.expected);
}

// The button is 20 pixels wide from x 100, so 119 still hits and 120 misses. Rows whose event must
// be ignored set btntime, so that -2 proves the wait ran on to its time-out. With usewheel a
// forward turn already returns -2, and the time-out becomes -5. The sign of btnarea picks the
// side: 50 ends the wait for a pointer above y 50, -200 for one below y 200, so y 300 is still
// inside for -400.
const WaitCase kWaitCases[] = {
    {"ClickOnTheButton", "", "", "click 110 110", 7},
    {"ClickOnTheTopLeftCorner", "", "", "click 100 100", 7},
    {"ClickOnTheBottomRightCorner", "", "", "click 119 119", 7},
    {"ClickJustRightOfTheButton", "", "", "click 120 110", 0},
    {"ClickJustBelowTheButton", "", "", "click 110 120", 0},
    {"ClickElsewhere", "", "", "click 300 300", 0},
    {"RightClick", "", "", "rclick 300 300", -1},
    {"WheelIgnoredWithoutUsewheel", "", "btntime 300:", "wheel 1", -2},
    {"WheelForward", "usewheel", "", "wheel 1", -2},
    {"WheelBackward", "usewheel", "", "wheel -1", -3},
    {"TimeOut", "", "btntime 500:", "", -2},
    {"TimeOutWithUsewheel", "usewheel", "btntime 500:", "", -5},
    {"LeavingTheAreaAbove", "", "btnarea 50:", "move 10 10", -4},
    {"LeavingTheAreaBelow", "", "btnarea -200:", "move 10 300", -4},
    {"InsideTheArea", "", "btnarea -400:", "move 10 300\nclick 110 110", 7},
    {"Escape", "useescspc", "", "key escape", -10},
    {"Space", "useescspc", "", "key space", -11},
    {"SpaceClicksWithSpclclk", "useescspc", "spclclk:", "move 110 110\nkey space", 7},
    {"EscapeNotAskedFor", "", "btntime 300:", "key escape", -2},
    {"PageUpWithGetpageup", "", "getpageup:", "key pageup", -12},
    {"PageDownNeedsGetpage", "", "getpageup:btntime 300:", "key pagedown", -2},
    {"PageDown", "", "getpage:", "key pagedown", -13},
    {"Insert", "", "getinsert:", "key insert", -50},
    {"Enter", "", "getenter:", "key enter", -19},
    {"Tab", "", "gettab:", "key tab", -20},
    {"F1", "", "getfunction:", "key f1", -21},
    {"F12", "", "getfunction:", "key f12", -32},
    {"Up", "", "getcursor:", "key up", -40},
    {"Right", "", "getcursor:", "key right", -41},
    {"Down", "", "getcursor:", "key down", -42},
    {"Left", "", "getcursor:", "key left", -43},
    {"Z", "", "getzxc:", "key z", -51},
    {"X", "", "getzxc:", "key x", -52},
    {"C", "", "getzxc:", "key c", -53},
    {"SkipModeChanged", "", "getskipoff:", "menu 40006", -60},
    {"MaskedButtonIsNotClickable", "", "maskbtn 7:", "click 110 110", 0},
    {"MaskBelowTheNumber", "", "maskbtn 6:", "click 110 110", 7},
    {"MouseOverRange", "", "getmouseover 5,9:", "move 110 110", 7},
    {"MouseOverOutsideTheRange", "", "getmouseover 8,9:btntime 300:", "move 110 110", -2},
    {"LaterButtonWinsWhereTheyOverlap", "", "btn 9,105,105,50,50,0,0:", "click 110 110", 9},
    {"EarlierButtonOutsideTheOverlap", "", "btn 9,105,105,50,50,0,0:", "click 101 101", 7},
    {"DeletedButtonMovesAway", "", "delbtn 7:", "click 110 110", 0},
    {"CancelledButton", "", "btncancel 1:", "click 110 110", 0},
    {"TransparentCornerWithTransbtn", "", "transbtn:", "click 100 100", 0},
    {"OpaquePointWithTransbtn", "", "transbtn:", "click 101 100", 7},
    {"Spbtn2TakesTheSlotOfItsNumber", "", "btn 8,0,0,10,10,0,0:spbtn2 1,8:", "click 5 5", 0},
    {"Spbtn2ButtonIsOverTheSprite", "", "btn 8,0,0,10,10,0,0:spbtn2 1,8:", "click 110 110", 8},
    {"CellcheckspbtnNeedsTwoCells", "",
     "lsp 3,\"img.bmp\",300,300:cellcheckspbtn 3,9:", "click 310 310", 0},
    {"ExistspbtnTakesOneCell", "", "lsp 3,\"img.bmp\",300,300:existspbtn 3,9:", "click 310 310", 9},
    {"SpbtnWithoutAPictureAddsNothing", "", "spbtn 4,9:btn 5,0,0,640,480,0,0:", "click 5 5", 5},
    {"SkipModeDoesNotEndAPlainWait", "", "btntime 300:", "menu 40006", -2},
};

INSTANTIATE_TEST_SUITE_P(Cases, ButtonWaitReturns, testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two waits in a row share one button definition, so the second result shows whether the button
// survived the first.
TEST(ButtonWait, BtnwaitRemovesTheButtonsOnlyWhenOneWasClicked) {
  const std::string setup = "lsp 1,\":l/2,0,3;btn.bmp\",100,100:spbtn 1,7:";
  // The miss returns 0 and leaves the button in place, so the second click finds it.
  const ScriptRun kept = RunUi("", setup + "btnwait %0:btnwait %1", "click 300 300\nclick 110 110");
  EXPECT_EQ(kept.Num(0), 0);
  EXPECT_EQ(kept.Num(1), 7);
  // Both clicks hit the same spot; the second returns 0 because btnwait dropped the button after
  // the first.
  const ScriptRun removed =
      RunUi("", setup + "btnwait %0:btnwait %1", "click 110 110\nclick 110 110");
  EXPECT_EQ(removed.Num(0), 7);
  EXPECT_EQ(removed.Num(1), 0);
  // btnwait2 keeps its buttons even after a hit, so the same two clicks both find button 7.
  const ScriptRun second =
      RunUi("", setup + "btnwait2 %0:btnwait2 %1", "click 110 110\nclick 110 110");
  EXPECT_EQ(second.Num(1), 7);
}

TEST(ButtonWait, TimerReportsTheTimeOutOrTheElapsedTime) {
  const ScriptRun timedOut = RunUi("", "btntime 700:btnwait2 %0:getbtntimer %1", "");
  EXPECT_EQ(timedOut.Num(0), -2);
  // After a time-out the timer gives exactly the time that was set.
  EXPECT_EQ(timedOut.Num(1), 700);
  // The leading click command takes the first scripted click, so the 1200 ms pause falls inside
  // the timed wait.
  const ScriptRun clicked =
      RunUi("", "click:btntime 5000:btnwait2 %0:getbtntimer %1", "click 1 1\nwait 1200\nclick 1 1");
  EXPECT_EQ(clicked.Num(0), 0);
  EXPECT_GE(clicked.Num(1), 1200);
  EXPECT_LT(clicked.Num(1), 1400);
}

// Pixels are stored blue, green, red; the result is 0xRRGGBB, to match the literals in the probes.
// The coordinates are not checked against the surface.
uint32_t DisplayPixel(const ScriptRun& run, int x, int y) {
  const uint8_t* p = run.engine().graphics.run.display.Row(y) + 3 * x;
  return static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
}

struct HighlightProbe {
  const char* input;
  uint32_t pixel;  // at (110, 110) when the wait times out
};

// The first cell is red and the second green. Nothing is clicked: the wait times out with the
// pointer where the input left it, and the display is read in that state. The third probe moves
// within the button to its last pixel and must keep the highlight.
TEST(ButtonWait, SpriteButtonShowsItsSecondCellWhileThePointerIsOver) {
  const HighlightProbe probes[] = {{"move 110 110", 0x00ff00},
                                   {"move 110 110\nmove 300 300", 0xff0000},
                                   {"move 110 110\nmove 119 119", 0x00ff00}};
  for (const HighlightProbe& probe : probes) {
    const ScriptRun run =
        RunUi("", std::string(kSpriteButton) + "btntime 500:btnwait2 %0", probe.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    // A time-out, which shows that moving the pointer did not end the wait by itself.
    EXPECT_EQ(run.Num(0), -2);
    EXPECT_EQ(DisplayPixel(run, 110, 110), probe.pixel) << probe.input;
  }
}

// The button at (50, 50) takes its picture from x 20 of the button image, so the screen point (60,
// 60) shows image pixel (30, 10), which is blue. Once the pointer leaves, the black screen beneath
// must come back.
TEST(ButtonWait, ImageButtonHighlightIsTheButtonImagePieceThroughTheCompositor) {
  const HighlightProbe probes[] = {{"move 60 60", 0x0000ff},
                                   {"move 60 60\nmove 300 300", 0x000000}};
  for (const HighlightProbe& probe : probes) {
    const ScriptRun run =
        RunUi("", "btndef \"img.bmp\":btn 3,50,50,20,20,20,0:btntime 500:btnwait2 %0", probe.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(DisplayPixel(run, 60, 60), probe.pixel) << probe.input;
  }
}

// The pointer starts on button 7 and the input has no click. Enter takes the button under the
// pointer, so 8 can only come from the arrow key having moved it to the second sprite.
TEST(ButtonWait, DownArrowMovesThePointerToTheNextButton) {
  const ScriptRun run =
      RunUi("",
            "lsp 1,\":l/2,0,3;btn.bmp\",100,100:lsp 2,\":l/2,0,3;btn.bmp\",200,100:"
            "spbtn 1,7:spbtn 2,8:btnwait2 %0",
            "move 110 110\nkey down\nkey enter");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 8);
}

// With btndown 1 the wait ends on the press, before the release that belongs to the same scripted
// click; with 0 it ends on the release. The returned button is 7 both ways, so only isdown tells
// the modes apart.
TEST(ButtonWait, PressModeEndsWhileTheButtonIsStillDown) {
  struct Case {
    const char* pressMode;
    int32_t held;  // isdown right after the wait
  };
  const Case cases[] = {{"btndown 1:", 1}, {"btndown 0:", 0}};
  for (const Case& c : cases) {
    // isdown follows the wait directly; any command between them that let input through could take
    // the release first and change the answer.
    const ScriptRun run = RunUi(
        "", std::string(kSpriteButton) + c.pressMode + "btnwait2 %0:isdown %1", "click 110 110");
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.Num(0), 7) << c.pressMode;
    EXPECT_EQ(run.Num(1), c.held) << c.pressMode;
  }
}

// The click does hit the button, but its number is not stored: $0 stays empty and the script goes
// on without an error.
TEST(ButtonWait, StringResultOperandIsAcceptedAndNamesNoVariable) {
  const ScriptRun run = RunUi("", std::string(kSpriteButton) + "btnwait2 $0", "click 110 110");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "");
}

// The same menu input leaves btnwait2 waiting until its time-out of -2 in the table above, so the
// 0 here belongs to textbtnwait alone.
TEST(ButtonWait, TextButtonWaitEndsWithZeroInTheSkipMode) {
  const ScriptRun run =
      RunUi("", std::string(kSpriteButton) + "btntime 300:textbtnwait %0", "menu 40006");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 0);
}

// Sprite 5 is loaded hidden. "P5" shows it while button 3 is highlighted, and the default spec
// "C5" hides it again once the pointer is off the button. With no input at all it is never shown.
TEST(ButtonWait, ExtendedButtonRunsItsSpecWhileHighlighted) {
  struct Probe {
    const char* input;
    int visible;  // sprite 5 when the wait times out
  };
  const Probe probes[] = {{"move 110 110", 1}, {"move 110 110\nmove 300 300", 0}, {"", 0}};
  for (const Probe& probe : probes) {
    const ScriptRun run = RunUi("",
                                "lsp 1,\":l/2,0,3;btn.bmp\",100,100:lsph 5,\"img.bmp\",0,0:"
                                "exbtn_d \"C5\":exbtn 1,3,\"P5\":btntime 500:btnwait2 %0",
                                probe.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().graphics.run.sprites.sprites[5].visible, probe.visible) << probe.input;
  }
}

TEST(LinkWait, ReturnsTheNumberOfTheClickedLink) {
  // "<1はい>" from x 21 to 73 (end exclusive); "<2いいえ>" after one full-width space, from 99.
  struct Case {
    const char* input;
    int32_t expected;
  };
  // Two characters of 26 pixels reach from 21 to 73, so x 72 is the last column that hits. In
  // height the line runs from 16 to 44, so y 43 hits and 44 misses.
  const Case cases[] = {{"click 30 20", 1},  {"click 72 43", 1}, {"click 73 20", 0},
                        {"click 100 20", 2}, {"click 30 44", 0}, {"rclick 30 20", -1}};
  for (const Case& c : cases) {
    const ScriptRun run = RunUi("", "<1はい>　<2いいえ>\ntbtnwait %0", c.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.Num(0), c.expected) << c.input;
    // The links are gone however the wait ended, also after a miss or a right click.
    EXPECT_TRUE(run.engine().text.page.links.empty());
  }
}

// A script that must stop, with the complete message it stops with.
struct ErrorCase {
  const char* name;
  const char* body;
  const char* message;
};

class ButtonErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ButtonErrors, StopWithTheMessage) {
  const ScriptRun run = RunUi("", GetParam().body, "");
  // Asserted first, as the message means nothing if the script ran through.
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// The sprite numbers lie one step outside each end of 0 to 999. The loop defines 512 buttons with
// different numbers, and the table must report that it is full before the loop is done. The waits
// are handed a plain number where a variable is needed to take the result, and each message names
// the command that was used.
const ErrorCase kErrors[] = {
    {"WaitIntoANumber", "btnwait 3", "btnwaitの第一引数は数字変数です。"},
    {"TextWaitIntoANumber", "textbtnwait 3", "textbtnwaitの第一引数は数字変数です。"},
    {"LinkWaitIntoANumber", "tbtnwait 3", "tbtnwaitの第一引数は数字変数です。"},
    {"TimerIntoANumber", "getbtntimer 3", "getbtntimerの第一引数は数字変数です。"},
    {"IsdownIntoANumber", "isdown 3", "isdownの引数は数字変数です。"},
    {"SpriteOutOfRange", "spbtn 1000,1", "スプライト番号1000は0～999の範囲外です。"},
    {"NegativeSprite", "exbtn -1,1,\"C1\"", "スプライト番号-1は0～999の範囲外です。"},
    {"TooManyButtons", "for %1 = 1 to 512:btn %1,0,0,1,1,0,0:next",
     "ボタン定義がオーバーフローしました。btndef命令は適切に使われていますか？"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ButtonErrors, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
