// The selection commands: which label or index each way of choosing gives, empty choices, wrapped
// choices, the keyboard, the colours of the highlight, csel through *customsel, and the errors.
#include <gtest/gtest.h>

#include <optional>

#include "platform/png.h"
#include "support/ui_fixture.h"

namespace {

// The default window: origin (21, 16), advances 26 x 28. Choice i starts on line i, so its
// middle is at y = 16 + 28 i + 14; the two-cell choices span x 22-73.
constexpr const char* kLabels = "\n*a\nmov %0,1:end\n*b\nmov %0,2:end\n*c\nmov %0,3:end\n";

// One row of the table below. The command goes straight in front of kLabels, so a jump to *a, *b
// or *c leaves 1, 2 or 3 in %0, while a selnum row writes %0 itself and must end before the script
// runs into *a.
struct SelectCase {
  const char* name;
  const char* command;
  const char* input;
  int32_t expected;  // %0
};

class SelectChoice : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectChoice, GoesWhereThePlayerChose) {
  const SelectCase& c = GetParam();
  const ScriptRun run = RunUi("", std::string(c.command) + kLabels, c.input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), c.expected);
}

const SelectCase kSelectCases[] = {
    {"FirstChoice", "select \"左へ\",*a,\"右へ\",*b", "click 40 30", 1},
    {"SecondChoice", "select \"左へ\",*a,\"右へ\",*b", "click 40 58", 2},
    {"LeftEdgeIsOutside", "select \"左へ\",*a,\"右へ\",*b", "click 21 58\nclick 22 58", 2},
    {"RightEdgeIsInside", "select \"左へ\",*a,\"右へ\",*b", "click 73 30", 1},
    {"PastTheWidestIsOutside", "select \"左へ\",*a,\"右へ\",*b", "click 74 30\nclick 40 58", 2},
    {"ClickBelowTheChoicesIsIgnored", "select \"左へ\",*a,\"右へ\",*b", "click 40 80\nclick 40 30",
     1},
    {"EmptyTextIsLeftOut", "mov $1,\"\":select $1,*a,\"右へ\",*b,\"上へ\",*c", "click 40 58", 3},
    {"OperandsOverSeveralLines", "select \"左へ\",*a,\n  \"右へ\",*b,\n\t\"上へ\",*c",
     "click 40 86", 3},
    {"SelnumStoresTheIndex", "selnum %0,\"左へ\",\"右へ\",\"上へ\":end", "click 40 30", 0},
    {"SelnumThird", "selnum %0,\"左へ\",\"右へ\",\"上へ\":end", "click 40 86", 2},
    {"KeyboardDownAndEnter", "select \"左へ\",*a,\"右へ\",*b,\"上へ\",*c",
     "key down\nwait 200\nkey down\nwait 200\nkey enter", 2},
    {"KeyboardUpFromNothingIsTheLast", "select \"左へ\",*a,\"右へ\",*b,\"上へ\",*c",
     "key up\nwait 200\nkey enter", 3},
    {"RightClickWithRmodeOffGoesOn", "rmode 0:select \"左へ\",*a,\"右へ\",*b",
     "rclick 40 30\nclick 40 58", 2},
    {"WheelDoesNotChoose", "select \"左へ\",*a,\"右へ\",*b", "wheel -1\nclick 40 58", 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectChoice, testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A `loadgame` is spent by the text that follows it: a right-click menu closed later without
// a load leaves the choice waiting.
TEST(Select, AMenuClosedAfterALoadedPageLeavesTheChoiceWaiting) {
  // The load leaves the global %200 alone: the first pass sets it to 1 and loads slot 1, the
  // script resumes after savegame, and the if now jumps to *loaded instead of loading again. The
  // first click ends the page of あ, the two right clicks open and close the menu, and the last
  // click must still find the choice.
  const ScriptRun run = RunUi("globalon\nrmenu \"ログ\",lookback",
                              "savegame 1\nif %200==1 goto *loaded\nmov %200,1\nloadgame 1\n"
                              "*loaded\nあ\\\nselect \"左へ\",*a,\"右へ\",*b" +
                                  std::string(kLabels),
                              "click 320 240\nrclick 40 30\nrclick 40 30\nclick 40 58");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 2);
}

// A right click in a choice runs the right-click routine; a right click in a button wait, in
// that routine or after the choice, still gives -1.
TEST(Select, AfterTheRightClickRoutineAButtonWaitsRightClickGivesMinusOne) {
  // Used both after the choice and inside *menu. The right clicks at 10,10 fall outside the button
  // at 50,50, so they cannot be taken for a press of it.
  const std::string buttons = "btndef \"img.bmp\":btn 3,50,50,20,20,20,0:";
  // The first right click leaves the choice for *menu, and the second ends btnwait2 %0 there. goto
  // *ask shows the choice again should the script go on behind the select. Down and Enter then
  // take the first choice, and the third right click ends btnwait2 %1.
  const ScriptRun run = RunUi("rgosub *menu",
                              "*ask\nselect \"左へ\",*a,\"右へ\",*a\ngoto *ask\n*a\n" + buttons +
                                  "btnwait2 %1\nend\n*menu\n" + buttons + "btnwait2 %0\nreturn",
                              "rclick 10 10\nwait 200\nrclick 10 10\nwait 200\nkey down\nwait "
                              "200\nkey enter\nwait 200\nrclick 10 10");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), -1);
  EXPECT_EQ(run.Num(1), -1);
}

TEST(Select, ChoicesStartBelowTheText) {
  // One line of text first: the choices begin on line 1.
  const ScriptRun run =
      RunUi("", std::string("あ\nselect \"左へ\",*a,\"右へ\",*b") + kLabels, "click 40 58");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
}

TEST(Select, WrappedChoiceIsHitOnAllItsLines) {
  // 30 cells wrap after 23: the first choice takes lines 0 and 1, the second starts on line 2.
  const std::string longText(30 * 3, '\0');
  std::string text;
  for (int i = 0; i < 30; ++i) text += "あ";
  const std::string command = "select \"" + text + "\",*a,\"右へ\",*b";
  const ScriptRun second = RunUi("", command + kLabels, "click 40 58");
  EXPECT_EQ(second.Num(0), 1);
  const ScriptRun third = RunUi("", command + kLabels, "click 40 86");
  EXPECT_EQ(third.Num(0), 2);
}

// kLabels is not used here because its labels end the script; these return instead. %1 becomes 5
// only if the return from *b comes back to the command after selgosub.
TEST(Selgosub, ReturnsAfterTheCommand) {
  const ScriptRun run = RunUi(
      "", "selgosub \"左へ\",*a,\"右へ\",*b:mov %1,5:end\n*a\nmov %0,1:return\n*b\nmov %0,2:return",
      "click 40 58");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 2);
  EXPECT_EQ(run.Num(1), 5);
}

// Packs a pixel as 0xRRGGBB, so that it compares directly with the script's colours. The surface
// keeps three bytes a pixel with blue first, hence p[2] in the top byte. x and y must lie inside
// the surface.
uint32_t PixelOf(const Surface& surface, int x, int y) {
  const uint8_t* p = surface.Row(y) + 3 * x;
  return static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
}

// The first operand of selectcolor colours the choice under the pointer, the second the others.
// The final click only serves to end the choice so that the run finishes.
TEST(Select, HighlightFollowsThePointerInTheSelectColours) {
  // Screenshots while the pointer is over the first choice, over the second, and away.
  const ScriptRun run =
      RunUi("selectcolor #ff0000,#0000ff", std::string("select \"左へ\",*a,\"右へ\",*b") + kLabels,
            "move 40 30\nscreenshot over1.png\nmove 40 58\nscreenshot over2.png\n"
            "move 300 300\nscreenshot away.png\nclick 40 30");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  struct Shot {
    const char* file;
    uint32_t first, second;  // a pixel of each choice's first glyph
  };
  const Shot shots[] = {{"over1.png", 0xff0000, 0x0000ff},
                        {"over2.png", 0x0000ff, 0xff0000},
                        {"away.png", 0x0000ff, 0x0000ff}};
  for (const Shot& shot : shots) {
    const std::optional<Surface> picture = ReadPng(run.dir->Path() + "/" + shot.file);
    ASSERT_TRUE(picture) << shot.file;
    EXPECT_EQ(PixelOf(*picture, 23, 18), shot.first) << shot.file;
    EXPECT_EQ(PixelOf(*picture, 23, 46), shot.second) << shot.file;
  }
}

// The numbers chain: cselbtn 1,11 ties choice 1 to button 11 at 100,130, the click at 110,140 hits
// it, selectbtnwait stores 11 in %3, and cselgoto 11-10 jumps to the label of choice 1. Choices
// count from 0, so that is *b and %0 becomes 2.
TEST(Csel, RunsCustomselWithTheChoicesAndCselgotoJumps) {
  const ScriptRun run = RunUi("",
                              "csel \"左へ\",*a,\"右へ\",*b,\"上へ\",*c\n"
                              "*customsel\ngetcselnum %1:getcselstr $2,1\n"
                              "cselbtn 0,10,100,100:cselbtn 1,11,100,130:cselbtn 2,12,100,160\n"
                              "selectbtnwait %3:cselgoto %3-10" +
                                  std::string(kLabels),
                              "click 110 140");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 3);
  EXPECT_EQ(run.Str(2), "右へ");
  EXPECT_EQ(run.Num(3), 11);
  EXPECT_EQ(run.Num(0), 2);
}

struct ErrorCase {
  const char* name;
  const char* define;
  const char* body;
  const char* message;
};

class SelectErrors : public testing::TestWithParam<ErrorCase> {};

// No input is given, so each error has to come before a wait for the player, while *define or the
// body runs.
TEST_P(SelectErrors, StopWithTheMessage) {
  const ErrorCase& c = GetParam();
  const ScriptRun run = RunUi(c.define, c.body, "");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorMessage(), c.message);
}

// #ff00 fails for having four digits. With no csel run there are no choices at all, so even
// cselgoto 0 is out of range.
const ErrorCase kErrors[] = {
    {"OddOperandList", "", "select \"左へ\",*a,\"右へ\"\n*a",
     "コンマが必要なところにコンマが有りません。"},
    {"MissingLabel", "", "select \"左へ\",*nowhere", "ラベル*nowhereは存在しません"},
    {"SelnumIntoAString", "", "selnum $0,\"左へ\"", "selnumの第一引数は数値変数です。"},
    {"GetcselnumIntoANumber", "", "getcselnum 3", "getcselnumの第一引数は数字変数です。"},
    {"GetcselstrIntoANumber", "", "getcselstr %1,0", "getcselstrの第一引数は文字変数です。"},
    {"SelectcolorNotAColour", "selectcolor #ff00,#000000", "",
     "selectcolorのパラメータが違います。"},
    {"MenuselectcolorWord", "menuselectcolor \"red\",#000000,#000000", "",
     "menuselectcolorのパラメータが違います。"},
    {"AllChoicesEmpty", "", "select \"\",*a\n*a", "表示する選択肢がありません。"},
    {"CselgotoPastTheChoices", "", "cselgoto 0", "選択肢0はありません。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectErrors, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever stands where a colour should, the colour commands give their own error.
TEST(Select, ColourOperandsThatAreNoColourStopWithTheCommandsMessage) {
  struct Case {
    const char* define;
    const char* message;
  };
  const Case cases[] = {
      {"selectcolor red,#000000", "selectcolorのパラメータが違います。"},
      {"selectcolor 123456,#000000", "selectcolorのパラメータが違います。"},
      {"selectcolor #ff0000,ff0000", "selectcolorのパラメータが違います。"},
      {"selectcolor #ff0000,%1", "selectcolorのパラメータが違います。"},
      {"selectcolor #", "selectcolorのパラメータが違います。"},
      {"menuselectcolor #000000,#000000,zz", "menuselectcolorのパラメータが違います。"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunUi(c.define, "", "");
    ASSERT_TRUE(run.error) << c.define;
    EXPECT_EQ(run.ErrorCaption(), "エラー") << c.define;
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.define;
  }
}

TEST(Select, MoreThanFiftyChoicesIsAnError) {
  std::string command = "select ";
  // One more than the limit of 50. *a exists below so that a missing label cannot be the error
  // reported.
  for (int i = 0; i < 51; ++i) command += std::string(i ? "," : "") + "\"あ\",*a";
  const ScriptRun run = RunUi("", command + "\n*a", "");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorMessage(), "選択肢が多すぎます。一度に50個までです。");
}

TEST(Select, ChoicesPastTheLastLineAreAnError) {
  // setwindow gives a page of two lines, and three choices need three.
  const ScriptRun run = RunUi("",
                              "setwindow 8,16,20,2,26,26,0,2,20,1,1,#999999,0,0,639,479\n"
                              "select \"あ\",*a,\"い\",*a,\"う\",*a\n*a",
                              "");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorMessage(), "選択肢が文字枠に収まりません。");
}

}  // namespace
