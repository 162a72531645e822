// The text routine (`textgosub`): "@" and "\" call it instead of waiting, `ispage` tells which,
// and after its `return` the text goes on where it stopped.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

// Appends each `ispage` value to $0, carries out the wait's action and returns.
constexpr const char* kRoutine = "\nend\n*tg\nispage %0:itoa $1,%0:add $0,$1:texec:return";
// Clicks that only a click wait would take, so that a wait in place of the routine ends too.
constexpr const char* kClicks = "click 5 5\nclick 5 5\nclick 5 5\nclick 5 5\nquit\n";

struct RoutineCase {
  const char* name;
  const char* define;
  const char* text;
  const char* kinds;  // the `ispage` values the routine saw, in order
  const char* page;   // the page record at the end, "\n" for each line break
};

const RoutineCase kCases[] = {
    {"ClickWaitContinuesTheLine", "", "あい@うえ", "0", "あいうえ\n"},
    {"ClickWaitEndingItsLineBreaksIt", "", "あい@\nう", "0", "あい\nう\n"},
    {"PageEndStartsANewPage", "", "あい\\\nう", "1", "う\n"},
    {"BothWaitsInOrder", "", "あ@い\\\nう@え", "010", "うえ\n"},
    {"ClickStringTypesTheRestAfterTheRoutine", "clickstr \"。\",0", "あ。い", "0", "あ。い\n"},
    {"ClickStringOnTheLastLinesEndsThePage", "clickstr \"。\",16", "あ。い", "1", "い\n"},
    {"ClickStringResumesBeforeAVariableExpandedLonger", "clickstr \"。\",0", "mov %7,123\nあ。%7い",
     "0", "あ。１２３い\n"},
};

class TextRoutineTest : public testing::TestWithParam<RoutineCase> {};

TEST_P(TextRoutineTest, RunsTheRoutineAndGoesOn) {
  const RoutineCase& c = GetParam();
  ScriptRun run =
      RunText(std::string("textgosub *tg\n") + c.define, c.text + std::string(kRoutine), kClicks);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), c.kinds);
  EXPECT_EQ(SjisToUtf8(run.engine().text.page.pageRecord), c.page);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextRoutineTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(TextRoutineTest, FullCallStackIsAnError) {
  ScriptRun run = RunText("textgosub *tg",
                          "*fill\nif %5<1000 add %5,1:gosub *fill\nあ@" + std::string(kRoutine));
  EXPECT_EQ(run.ErrorCaption(), "スタックエラー");
  EXPECT_EQ(run.ErrorMessage(), "textgosub処理のせいでスタックが溢れました。");
}

}  // namespace
