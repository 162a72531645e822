// The backlog: which pages are committed and kept, reading them back, and the lookback viewer's
// paging, its limits and the ways to leave it, driven by scripted wheels, keys and clicks.
#include <gtest/gtest.h>

#include "platform/png.h"
#include "support/pictures.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

struct PagesCase {
  const char* name;
  const char* define;
  const char* body;
  std::vector<std::pair<int, const char*>> strings;  // $n expected
  std::vector<std::pair<int, int32_t>> numbers;      // %n expected
};

class BacklogPages : public testing::TestWithParam<PagesCase> {};

TEST_P(BacklogPages, AreKeptAndReadBack) {
  const PagesCase& c = GetParam();
  const ScriptRun run = RunText(c.define, c.body, "quit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  for (const auto& [n, text] : c.strings) EXPECT_EQ(run.Str(n), text) << "$" << n;
  for (const auto& [n, value] : c.numbers) EXPECT_EQ(run.Num(n), value) << "%" << n;
}

const PagesCase kPagesCases[] = {
    {"NewestIsPageOneAndPastTheOldestIsTheOldest",
     "maxkaisoupage 3",
     "ａ\ntextcommit\nｂ\ntextcommit\nｃ\ntextcommit\nｄ\ntextcommit\n"
     "getlog $0,1:getlog $1,3:getlog $2,9:checkpage %0,3:checkpage %1,4",
     {{0, "ｄ\n"}, {1, "ｂ\n"}, {2, "ｂ\n"}},
     {{0, 1}, {1, 0}}},
    {"PageZeroIsTheRecordBeingTyped",
     "",
     "ａ\nｂ\ngetlog $0,0:checkpage %0,1",
     {{0, "ａ\nｂ\n"}},
     {{0, 0}}},
    {"SecondCommitWithoutTextAddsNothing",
     "",
     "ａ\ntextcommit:textcommit:checkpage %0,2",
     {},
     {{0, 0}}},
    {"EmptyPageIsNotAdded", "", "textcommit:checkpage %0,1", {}, {{0, 0}}},
    {"RecordingOffKeepsNothing",
     "",
     "lookbackoff\nａ\ntextcommit:checkpage %0,1:getlog $0,0",
     {{0, ""}},
     {{0, 0}}},
    {"FlushEmptiesBoth",
     "",
     "ａ\ntextcommit\nｂ\nlookbackflush:checkpage %0,1:getlog $0,0",
     {{0, ""}},
     {{0, 0}}},
    {"TextclearCommits", "", "ａ\ntextclear:getlog $0,1", {{0, "ａ\n"}}, {}},
    // A long game keeps only the newest pages.
    {"ThousandPagesKeepSixteen",
     "",
     "for %5=1 to 1000\nｘ\ntextclear\nnext:checkpage %0,16:checkpage %1,17",
     {},
     {{0, 1}, {1, 0}}},
    {"ResetEmptiesTheBacklog",
     "",
     "add %201,1:if %201>=2 checkpage %0,1:if %201>=2 end\nａ\ntextcommit:reset",
     {},
     {{0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BacklogPages, testing::ValuesIn(kPagesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Backlog, PageEndCommits) {
  const ScriptRun run = RunText("", "ａ\\\ngetlog $0,1", "click 10 10\nquit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "ａ");
}

TEST(Backlog, PageRecordStopsGrowingAtItsLimit) {
  // 300 lines of 10 characters typed over one another: 6300 bytes with the line ends.
  const ScriptRun run =
      RunText("", "for %5=1 to 300\nlocate 0,0:ａａａａａａａａａａ\nnext", "quit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.engine().text.page.pageRecord.size(), kPageRecordBytes);
}

struct BacklogError {
  const char* name;
  const char* define;
  const char* body;
  const char* caption;
  const char* message;
};

class BacklogErrors : public testing::TestWithParam<BacklogError> {};

TEST_P(BacklogErrors, AreReported) {
  const BacklogError& c = GetParam();
  const ScriptRun run = RunText(c.define, c.body, "quit\n");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorCaption(), c.caption);
  EXPECT_EQ(run.ErrorMessage(), c.message);
}

const BacklogError kErrors[] = {
    {"ColourWithoutHash", "lookbackcolor \"ff0000\"", "", "エラー",
     "lookbackcolorのパラメータは#rrggbbの色指定です。"},
    {"CheckpageIntoAString", "", "checkpage $0,1", "構文エラー",
     "checkpageの第一引数は数字変数です。"},
    {"GetlogIntoANumber", "", "getlog %0,1", "構文エラー", "gettextの引数は文字変数です。"},
    {"MissingButtonPicture", "lookbackbutton \"a.bmp\",\"b.bmp\",\"c.bmp\",\"d.bmp\"", "",
     "ロードエラー", "ファイルa.bmpを開けません。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BacklogErrors, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Three committed pages, then a click wait. Inside the viewer a left click away from the buttons
// closes it; at the wait it ends the wait. So the count of clicks the wait used tells whether
// and when the viewer closed: %0 is 1 when the viewer took exactly one click-free sequence and
// the following click ended the first wait, 2 when the viewer was never open.
constexpr const char* kThreePages = "ａ\\\nｂ\\\nｃ\\\nｄ@\nmov %0,1\nｅ@\nmov %0,2";

struct ViewerCase {
  const char* name;
  const char* define;
  const char* input;  // after the three page clicks
  int32_t expected;
};

class LookbackViewer : public testing::TestWithParam<ViewerCase> {};

TEST_P(LookbackViewer, PagesAndCloses) {
  const ViewerCase& c = GetParam();
  const std::string input = std::string("click 10 10\nclick 10 10\nclick 10 10\n") + c.input +
                            "\nclick 10 10\nclick 10 10\nquit\n";
  const ScriptRun run = RunText(c.define, kThreePages, input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), c.expected);
}

const ViewerCase kViewerCases[] = {
    {"WheelBackOnTheNewestCloses", "", "wheel 1\nwheel -1", 2},
    {"ClickAwayFromTheButtonsCloses", "", "wheel 1", 1},
    {"RightClickCloses", "", "wheel 1\nrclick 10 10", 2},
    {"EscapeCloses", "", "wheel 1\nkey escape\nwait 100", 2},
    {"PageDownOnTheNewestCloses", "", "wheel 1\nkey pagedown", 2},
    // Up to the oldest page (3) and once more (stays), then three steps back close it.
    {"OlderStopsAtTheOldest", "",
     "wheel 1\nwheel 1\nwheel 1\nwheel 1\nwheel -1\nwheel -1\nwheel -1", 2},
    {"KeysPageBothWays", "", "wheel 1\nkey pageup\nkey up\nkey down\nkey pagedown\nkey down", 2},
    {"TwoBackAfterOneOlderCloses", "", "wheel 1\nwheel 1\nwheel -1\nwheel -1", 2},
    {"RlookbackOpensItOnTheRightClick", "rlookback", "rclick 10 10\nwheel -1", 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, LookbackViewer, testing::ValuesIn(kViewerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LookbackViewer, EmptyBacklogShowsNothing) {
  // The wheel opens nothing, so the two clicks end both waits.
  const ScriptRun run =
      RunText("", "ｄ@\nmov %0,1\nｅ@\nmov %0,2", "wheel 1\nclick 10 10\nclick 10 10\nquit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 2);
}

TEST(LookbackViewer, DrawsTheOlderPageInTheLookbackColour) {
  // Page 1 "ｂ" one cell; page 2 "ａａ" two cells: the second cell shows only on page 2. With a
  // window effect the viewer takes the next wheel only once its window is shown.
  for (const char* windowEffect : {"", "windoweffect 10,300\n"}) {
    const ScriptRun run =
        RunText("lookbackcolor #ff0000", std::string(windowEffect) + "ａａ\\\nｂ\\\nｃ@",
                "click 10 10\nclick 10 10\nwheel 1\nscreenshot newest.png\nwheel 1\nscreenshot "
                "older.png\nrclick 10 10\nscreenshot closed.png\nclick 10 10\nquit\n");
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const auto newest = ReadPng(run.dir->Path() + "/newest.png");
    const auto older = ReadPng(run.dir->Path() + "/older.png");
    const auto closed = ReadPng(run.dir->Path() + "/closed.png");
    ASSERT_TRUE(newest && older && closed) << windowEffect;
    EXPECT_EQ(PixelAt(*newest, 23, 18), 0xff0000u) << windowEffect;
    EXPECT_NE(PixelAt(*newest, 23 + 26, 18), 0xff0000u) << windowEffect;
    EXPECT_EQ(PixelAt(*older, 23 + 26, 18), 0xff0000u) << windowEffect;
    // Closed: the game's own page ("ｃ" in the text colour) is back.
    EXPECT_EQ(PixelAt(*closed, 23, 18), 0xffffffu) << windowEffect;
  }
}

}  // namespace
