// The right click at player waits and the system menu: each action with its confirmations,
// window erase and its return, rgosub and its return, the right-click switches, systemcall, and
// the errors of the configuration commands.
#include <gtest/gtest.h>

#include <optional>

#include "platform/png.h"
#include "script/script_state.h"
#include "support/ui_fixture.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

// Three menu entries of two full-width characters: centred on the 640 x 480 screen they span
// x 294-345, rows y 212-239, 240-267 and 268-295. The yes/no question puts "はい" at
// x 216-293 and "いいえ" at x 372-449, both on y 268-295.
constexpr const char* kMenu = "rmenu \"ＲＥ\",reset,\"ＥＮ\",end,\"ＷＩ\",windowerase";
constexpr const char* kFirst = "click 320 225";
constexpr const char* kSecond = "click 320 250";
constexpr const char* kThird = "click 320 280";
constexpr const char* kYes = "click 240 280";
constexpr const char* kNo = "click 400 280";

// The input lines and a close at the end, so that a run that waits for more input than the
// case gives ends instead of waiting forever.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string all;
  for (const char* line : lines) all += std::string(line) + "\n";
  return all + "quit\n";
}

struct MenuCase {
  const char* name;
  const char* define;
  const char* body;
  std::string input;
  int32_t expected;       // %0 at the end; -1: the run must end with exit status 0 by the menu
  int32_t expectedReset;  // %1: how often *start ran
};

class RightClickMenu : public testing::TestWithParam<MenuCase> {};

// %1 counts the runs from *start (it is a local: a reset clears it, so %201, a global, counts).
TEST_P(RightClickMenu, Acts) {
  const MenuCase& c = GetParam();
  const std::string body = std::string("add %201,1:mov %1,%201\n") + c.body + "\nmov %0,9";
  const ScriptRun run = RunUi(c.define, body, c.input);
  if (c.expected < 0) {
    EXPECT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.Num(0), 0);
    return;
  }
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), c.expected);
  EXPECT_EQ(run.Num(1), c.expectedReset);
}

const MenuCase kMenuCases[] = {
    {"ResetYesStartsAgain", kMenu, "あ@", Lines({"rclick 10 10", kFirst, kYes, "click 10 10"}), 9,
     2},
    {"ResetNoGoesBackToTheMenu", kMenu, "あ@",
     Lines({"rclick 10 10", kFirst, kNo, "rclick 10 10", "click 10 10"}), 9, 1},
    {"ResetCancelledQuestionGoesBackToTheMenu", kMenu, "あ@",
     Lines({"rclick 10 10", kFirst, "rclick 10 10", "rclick 10 10", "click 10 10"}), 9, 1},
    {"EndYesEndsTheProgram", kMenu, "あ@", Lines({"rclick 10 10", kSecond, kYes}), -1, 1},
    {"EndNoGoesBackToTheMenu", kMenu, "あ@",
     Lines({"rclick 10 10", kSecond, kNo, "rclick 10 10", "click 10 10"}), 9, 1},
    {"EscapeOpensAndCancelsTheMenu", kMenu, "あ@",
     Lines({"key escape", "wait 100", "key escape", "wait 100", "click 10 10"}), 9, 1},
    // The click that ends the window erase does not end the text wait as well.
    {"WindowEraseWaitsForAClick", kMenu, "あ@",
     Lines({"rclick 10 10", kThird, "click 10 10", "click 10 10"}), 9, 1},
    {"WindowEraseEndsWithSpace", kMenu, "あ@",
     Lines({"rclick 10 10", kThird, "key space", "wait 100", "click 10 10"}), 9, 1},
    {"RmodeZeroIgnoresTheRightClick", kMenu, "rmode 0:あ@", Lines({"rclick 10 10", "click 10 10"}),
     9, 1},
    {"RoffIgnoresTheRightClick", "roff", "あ@", Lines({"rclick 10 10", "click 10 10"}), 9, 1},
    // Without a configuration the right click erases the window; the next click brings it back.
    {"NoConfigurationErasesTheWindow", "", "あ@",
     Lines({"rclick 10 10", "click 10 10", "click 10 10"}), 9, 1},
    {"ChoiceRightClickOpensTheMenu", kMenu, "select \"ＡＡ\",*a,\"ＢＢ\",*b\n*a\nmov %0,1:end\n*b",
     Lines({"rclick 10 10", kFirst, kYes, "click 40 30"}), 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, RightClickMenu, testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rgosub, RunsTheRoutineAndReturnsAfterTheWait) {
  const ScriptRun run = RunUi("rgosub *menu", "あ@\nmov %0,%0+1\nend\n*menu\nmov %2,7:return",
                              Lines({"rclick 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(2), 7);
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_TRUE(run.engine().script.run.callStack.empty());
}

TEST(Rgosub, SystemcallDoesNothing) {
  const ScriptRun run =
      RunUi("rgosub *menu",
            "systemcall rmenu:systemcall reset:mov %0,1\nend\n*menu\nmov %2,7:return", "");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(2), 0);
  EXPECT_EQ(run.Num(0), 1);
}

// The reset keeps the globals (%201 counts both runs) and clears the locals (%2 and $3).
TEST(Systemcall, ResetAsksAndRestartsAtOnceKeepingGlobals) {
  const ScriptRun run = RunUi("",
                              "add %201,1:if %201>=2 mov %0,5:if %201>=2 end\n"
                              "mov %2,7:mov $3,\"x\":systemcall reset\nend",
                              Lines({kYes}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 5);
  EXPECT_EQ(run.Num(201), 2);
  EXPECT_EQ(run.Num(2), 0);
  EXPECT_EQ(run.Str(3), "");
}

TEST(Systemcall, ResetAnsweredNoGoesOn) {
  const ScriptRun run = RunUi("", "add %201,1:systemcall reset:mov %0,1", Lines({kNo}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(201), 1);
}

TEST(Systemcall, RmenuWithRoffDoesNothing) {
  const ScriptRun run = RunUi("roff", "systemcall rmenu:mov %0,1", "");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
}

TEST(Systemcall, WindowEraseComesBackAfterAClick) {
  const ScriptRun run = RunUi("", "あ\nsystemcall windowerase:mov %0,1", Lines({"click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_TRUE(run.engine().text.window.shown);
}

TEST(Rmenu, Lookback2ClearsThePage) {
  // One entry: x 294-345, y 240-267.
  const ScriptRun run = RunUi("rmenu \"ＣＬ\",lookback2", "あい@",
                              Lines({"rclick 10 10", "click 320 250", "click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(run.engine().text.window.shown);
  EXPECT_EQ(run.engine().text.window.line, 0);
}

struct ErrorCase {
  const char* name;
  const char* define;
  const char* body;
  const char* message;
};

class SystemMenuError : public testing::TestWithParam<ErrorCase> {};

TEST_P(SystemMenuError, IsReported) {
  const ErrorCase& c = GetParam();
  const ScriptRun run = RunUi(c.define, c.body, "rclick 10 10\nclick 10 10");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_EQ(run.ErrorMessage(), c.message);
}

std::string ManyEntries(int count) {
  std::string line = "rmenu ";
  for (int i = 0; i < count; ++i) line += std::string(i ? "," : "") + "\"ＡＡ\",skip";
  return line;
}

const std::string kFiftyOne = ManyEntries(51);
const std::string kTwenty = ManyEntries(20);

const ErrorCase kErrorCases[] = {
    {"UnknownRmenuWord", "rmenu \"ＡＡ\",savedlg", "", "rmenu命令へのパラメータが間違っています。"},
    {"UnknownSystemcallWord", "", "systemcall lookback2x",
     "systemcall命令へのパラメータが間違っています。"},
    {"RmenuOnlyWordInSystemcall", "", "systemcall menu",
     "systemcall命令へのパラメータが間違っています。"},
    {"TooManyEntries", kFiftyOne.c_str(), "", "rmenu命令の項目は50個までです。"},
    {"MenuTallerThanTheScreen", kTwenty.c_str(), "あ@",
     "右クリックメニューの項目が画面に収まりません。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SystemMenuError, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rmenu, FiftyEntriesFit) {
  const std::string define = ManyEntries(50);
  const ScriptRun run = RunUi(define, "mov %0,1", "");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.engine().ui.game.menuEntries.size(), 50u);
}

}  // namespace

namespace {

// rmenu and rgosub both configure the right click: the one given last is in force.
TEST(RightClickConfiguration, TheLaterCommandWins) {
  const std::string routine = "あ@\nend\n*menu\nmov %2,7:return";
  const ScriptRun gosub =
      RunUi(std::string(kMenu) + "\nrgosub *menu", routine, Lines({"rclick 10 10"}));
  EXPECT_EQ(gosub.Num(2), 7);
  const ScriptRun menu =
      RunUi("rgosub *menu\n" + std::string(kMenu), routine, Lines({"rclick 10 10", kSecond, kYes}));
  EXPECT_EQ(menu.Num(2), 0);
  EXPECT_EQ(menu.exitStatus, 0);
}

}  // namespace

namespace {

// "ＳＶ" (save) on y 212-239 and "ＬＤ" (load) on y 240-267; the nine slots of the slot menu are
// rows of 28 from y 156, slot 1 first, under the title at y 100.
constexpr const char* kSaveLoadMenu = "rmenu \"ＳＶ\",save,\"ＬＤ\",load";
constexpr const char* kSaveEntry = "click 320 225";
constexpr const char* kLoadEntry = "click 320 250";
constexpr const char* kSlotOne = "click 320 170";

// Saved at "あ" (%0 = 1), loaded back at "い": the page of "あ" is typed again, so its wait
// takes one more click and %201, a global the load leaves alone, counts two passes.
constexpr const char* kSaveLoadBody = "mov %0,1\nあ@\nadd %201,1:mov %0,2:if %201>=2 end\nい@";

TEST(SystemMenuSaves, SaveThenLoadResumesAtTheSavedPage) {
  const ScriptRun run = RunUi(kSaveLoadMenu, kSaveLoadBody,
                              Lines({"rclick 10 10", kSaveEntry, kSlotOne, kYes, "click 10 10",
                                     "rclick 10 10", kLoadEntry, kSlotOne, kYes, "click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_TRUE(run.dir->Exists("save1.dat"));
  EXPECT_EQ(run.Num(201), 2);
  EXPECT_EQ(run.Num(0), 2);
}

// The question stands alone on the dimmed screen: the title and the slot list under it are gone.
TEST(SystemMenuSaves, ConfirmationIsAskedOnAFreshlyDimmedScreen) {
  const ScriptRun run = RunUi(kSaveLoadMenu, "あ@\nmov %0,1",
                              Lines({"rclick 10 10", kSaveEntry, kSlotOne, "screenshot asked.png",
                                     kNo, "rclick 10 10", "click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const std::optional<Surface> asked = ReadPng(run.dir->Path() + "/asked.png");
  ASSERT_TRUE(asked);
  for (int y = 100; y < 212; ++y)  // the title and slots 1 and 2, above the question
    for (int x = 0; x < asked->width; ++x) {
      const uint8_t* p = asked->Row(y) + 3 * x;
      ASSERT_EQ(p[0] | p[1] | p[2], 0) << "slot text left at " << x << "," << y;
    }
}

TEST(SystemMenuSaves, NoShowsTheSlotsAgainAndARightClickThereReturns) {
  const ScriptRun run =
      RunUi(kSaveLoadMenu, "あ@\nmov %0,1",
            Lines({"rclick 10 10", kSaveEntry, kSlotOne, kNo, "rclick 10 10", "click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(run.dir->Exists("save1.dat"));
  EXPECT_EQ(run.Num(0), 1);
}

TEST(SystemMenuSaves, EmptySlotIsRefusedForLoading) {
  // The click on the empty slot leaves the slot menu up; the right click closes it.
  const ScriptRun run =
      RunUi(kSaveLoadMenu, "あ@\nmov %0,1",
            Lines({"rclick 10 10", kLoadEntry, kSlotOne, "rclick 10 10", "click 10 10"}));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
}

}  // namespace
