// Text speed, skip and auto modes, click strings and click waits, measured on the virtual clock
// of the headless platform.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/input_script.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "text/output.h"
#include "text/text_state.h"
#include "text/wait.h"

namespace {

// Typing is timed by reading the platform's virtual tick counter before and after OutputText, so
// the bounds measure pacing and waits rather than the speed of the machine. Tests set speed, modes
// or wait times directly on the engine before typing, and most upper bounds leave a few
// milliseconds of slack above the exact sum. Input comes in two ways: a click posted beforehand is
// already queued when typing starts, while a scripted feeder delivers its click later on the same
// clock. WaitTime is measured in the same manner, without any text.
uint32_t TypingTime(TextEngine& t, const std::string& utf8) {
  const uint32_t start = t.test.platform.Ticks();
  OutputText(t.engine(), Sjis(utf8));
  return t.test.platform.Ticks() - start;
}

// Queues the button release at once, so it must be called before the typing it is meant to
// interrupt.
void Click(TextEngine& t) {
  t.test.platform.PostMessage(Message{MessageKind::LeftButtonUp, 5, 5, 0, {}});
}

// Five characters in 100 ms is 20 ms each, the window speed the fixture starts with; later sums
// build on it.
TEST(PacingTest, WindowSpeedPerCharacter) {
  TextEngine t;
  const uint32_t ms = TypingTime(t, "あいうえお");
  EXPECT_GE(ms, 100u);
  EXPECT_LT(ms, 106u);
}

// A window speed of -1 hands the decision to the player's choice: 5 x 40 = 200 ms for the slow
// setting.
TEST(PacingTest, PlayerChoiceWhenSpeedIsDefault) {
  TextEngine t;
  t.engine().text.window.textSpeed = -1;
  t.engine().text.choices.textSpeed = 0;  // slow: 40 ms
  const uint32_t ms = TypingTime(t, "あいうえお");
  EXPECT_GE(ms, 200u);
  EXPECT_LT(ms, 206u);
  t.engine().text.choices.textSpeed = 2;  // fast: 0 ms, drawn at once
  EXPECT_EQ(TypingTime(t, "あいうえお"), 0u);
}

// The first character still takes 20 ms and the two after the markup 100 ms each: 20 + 2 x 100 =
// 220. The markup itself takes no time.
TEST(PacingTest, InTextSpeedChangeApplies) {
  TextEngine t;
  const uint32_t ms = TypingTime(t, "あ!s100いう");
  EXPECT_GE(ms, 220u);
  EXPECT_LT(ms, 226u);
}

// Ten characters would need 200 ms at the normal pace.
TEST(PacingTest, ClickDuringTypingDrawsTheRestAtOnce) {
  TextEngine t;
  Click(t);
  EXPECT_LT(TypingTime(t, "あいうえおかきくけこ"), 10u);
}

// Neither "@" nor the page end costs a tick, yet the page end still clears the record, which is
// why only the text after it remains.
TEST(PacingTest, SkipModeNeitherPacesNorWaits) {
  TextEngine t;
  t.engine().input.skipMode = true;
  EXPECT_EQ(TypingTime(t, "あいう@えお\\かき"), 0u);
  EXPECT_EQ(t.Record(), "かき");  // no line end after a page end in the same line
}

TEST(PacingTest, ClickEndsSkipModeAndTheWaitThenWaitsForTheNextClick) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.input.skipMode = true;
  Click(t);
  // The posted click is used up leaving the skip mode, so "@" needs this second click to end.
  t.test.platform.SetInput(InputFeeder(ParseInputScript("wait 500\nclick 5 5\n")));
  const uint32_t ms = TypingTime(t, "あ@い");
  EXPECT_FALSE(engine.input.skipMode);
  // 500 ms until the scripted click, then 20 ms for the last character, which is paced again.
  EXPECT_GE(ms, 500u + 20u);
}

TEST(PacingTest, AutoModeEndsTheWaitAfterTheAutoTime) {
  TextEngine t;
  Engine& engine = t.engine();
  // With untimed characters, the measured time is the wait alone.
  engine.text.window.textSpeed = 0;
  engine.input.autoMode = true;
  const uint32_t ms = TypingTime(t, "あ@");
  EXPECT_GE(ms, 1000u);
  EXPECT_LT(ms, 1006u);
}

// The auto mode turns the three pages by itself: the scripted clicks come at the `lrclick` that
// follows, the first ending the auto mode there and the second the wait.
TEST(PacingTest, ScriptedInputWaitsWhileTheAutoModeTurnsThePages) {
  const ScriptRun run =
      RunText("", "ａ@ｂ@ｃ@\nlrclick\nmov %0,1", "menu AUTO\nclick 5 5\nclick 5 5\nquit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_FALSE(run.engine().input.autoMode);
  // Three waits of 1000 ms each; a scripted click that cut one of them short would bring the total
  // below 3000.
  EXPECT_GE(run.engine().platform.Ticks(), 3000u);
}

TEST(PacingTest, NegativeAutoTimeCountsTheCharactersOfTheLine) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  // Wide enough to keep all 20 characters on one line, since the wait counts the characters of the
  // line.
  engine.text.window.charsPerLine = 30;
  engine.input.autoMode = true;
  // A negative time is a rate per character: 20 characters x 100 ms = 2000 ms.
  engine.text.game.autoTime = -100;
  const uint32_t ms = TypingTime(t, "あいうえおかきくけこさしすせそたちつてと@");
  EXPECT_GE(ms, 2000u);
  EXPECT_LT(ms, 2006u);
}

// A wait of more than a second writes the persistent files: they go into the engine's own
// folder, and the folder the tests run in stays as it was.
TEST(PacingTest, ALongWaitWritesItsFilesIntoItsOwnFolder) {
  // Made absolute before the engine exists, so it keeps naming the starting folder even if the
  // current directory changes later.
  const std::filesystem::path here = std::filesystem::current_path() / "envdata";
  const bool existed = std::filesystem::exists(here);
  // last_write_time throws for a missing path, so a default value stands in; it is compared only
  // if the folder existed.
  const auto before =
      existed ? std::filesystem::last_write_time(here) : std::filesystem::file_time_type{};
  {
    TextEngine t;
    Engine& engine = t.engine();
    engine.text.window.textSpeed = 0;
    engine.text.wait.autoclickMs = 1500;
    EXPECT_GE(TypingTime(t, "あ@"), 1500u);
    // A relative path, resolved against the directory that is current while the engine lives.
    EXPECT_TRUE(std::filesystem::exists("envdata"));
  }
  // Checked after the inner scope, so anything the engine's destruction writes is covered too.
  EXPECT_EQ(std::filesystem::exists(here), existed);
  if (existed) {
    EXPECT_EQ(std::filesystem::last_write_time(here), before);
  }
}

TEST(PacingTest, AutoclickIgnoresClicksAndSkipMode) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  engine.text.wait.autoclickMs = 300;
  engine.input.skipMode = true;
  // Two waits of 300 ms each, although the skip mode alone would pass both in no time.
  const uint32_t ms = TypingTime(t, "あ@い@");
  EXPECT_GE(ms, 600u);
  EXPECT_LT(ms, 610u);
}

// Click strings: with autoclick every wait lasts 1000 ms, so the time counts the waits.
struct ClickStringCase {
  const char* name;
  const char* clickStrings;
  int startLine;
  const char* text;
  int waits;
  bool pageEnded;
};

// In "「あ。」い" both "。" and "」" are click characters, but they stand side by side and give one wait,
// not two. A "_" before the character cancels its wait, and an explicit "@" after it replaces the
// wait instead of adding another.
const ClickStringCase kClickStringCases[] = {
    {"WaitAfterEachStop", "。", 2, "あ。い。", 2, false},
    {"UnderscoreSuppresses", "。", 2, "あ_。い", 0, false},
    {"ExplicitWaitFollows", "。", 2, "あ。@い", 1, false},
    {"OnlyAfterTheLastOfARun", "。」", 2, "「あ。」い", 1, false},
    {"LastLineEndsThePage", "。", 15, "あ。", 1, true},
};

class ClickStringTest : public testing::TestWithParam<ClickStringCase> {};

TEST_P(ClickStringTest, WaitsAfterClickCharacters) {
  const ClickStringCase& c = GetParam();
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  engine.text.window.line = c.startLine;
  engine.text.wait.autoclickMs = 1000;
  engine.text.game.clickStrings = Sjis(c.clickStrings);
  engine.text.game.clickLines = 1;
  const uint32_t ms = TypingTime(t, c.text);
  // Integer division drops stray milliseconds, so 2003 ms still counts as two waits.
  EXPECT_EQ(static_cast<int>(ms / 1000), c.waits);
  EXPECT_EQ(engine.text.window.line == 0, c.pageEnded);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickStringTest, testing::ValuesIn(kClickStringCases),
                         [](const auto& info) { return info.param.name; });

TEST(WaitTimeTest, ClickShortensOnlyTheCancellableWait) {
  TextEngine t;
  Platform& platform = t.test.platform;
  platform.SetInput(InputFeeder(ParseInputScript("wait 100\nclick 5 5\n")));
  uint32_t start = platform.Ticks();
  WaitTime(t.engine(), 1000, true);
  EXPECT_LT(platform.Ticks() - start, 400u);
  // The first script has been used up, so the same click is scheduled again, 100 ms into the
  // second wait.
  platform.SetInput(InputFeeder(ParseInputScript("wait 100\nclick 5 5\n")));
  start = platform.Ticks();
  WaitTime(t.engine(), 1000, false);
  EXPECT_GE(platform.Ticks() - start, 1000u);
}

// The wait is the uncancellable kind that a click leaves at its full 1000 ms, yet the key at 100
// ms ends it.
TEST(WaitTimeTest, EnterEndsEvenTheUncancellableWait) {
  TextEngine t;
  Platform& platform = t.test.platform;
  platform.SetInput(InputFeeder(ParseInputScript("wait 100\nkey enter\n")));
  const uint32_t start = platform.Ticks();
  WaitTime(t.engine(), 1000, false);
  EXPECT_LT(platform.Ticks() - start, 400u);
}

}  // namespace
