// End-to-end: input events after a "wait MS" line arrive by time, and the click wait that runs
// meanwhile sees them. The script notes the script timer at each click in global variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_game.h"

namespace {

constexpr char kTimedClicks[] =
    "*define\nglobalon\ngame\n*start\nresettimer\nclick\ngettimer %210\nclick\n"
    "gettimer %211\nend\n";

// Global variables start at %200; each is an i32 followed by its (here empty) text and a NUL.
int32_t GlobalAt(const std::string& file, int number) {
  const size_t offset = static_cast<size_t>(number - 200) * 5;
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= uint32_t{static_cast<uint8_t>(file.at(offset + i))} << (8 * i);
  return static_cast<int32_t>(value);
}

struct TimedInput {
  const char* name;
  const char* input;
  int first;   // the script timer at the first click, at least
  int second;  // and at the second
};

class TimedInputTest : public testing::TestWithParam<TimedInput> {};

TEST_P(TimedInputTest, ReachesTheClickWaitsInTime) {
  const TimedInput& c = GetParam();
  ScratchDir game;
  game.Write("0.txt", kTimedClicks);
  game.Write("play.input", c.input);
  const ProgramRun run = RunVesk(
      {"--headless", "--timeout", "20000", "--input", game.Path() + "/play.input", game.Path()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string globals = game.Read("gloval.sav");
  // Virtual time: an event comes at the first pass of the wait once its time has come.
  EXPECT_GE(GlobalAt(globals, 210), c.first);
  EXPECT_LE(GlobalAt(globals, 210), c.first + 20);
  EXPECT_GE(GlobalAt(globals, 211), c.second);
  EXPECT_LE(GlobalAt(globals, 211), c.second + 20);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TimedInputTest,
    testing::Values(
        TimedInput{"Clicks", "wait 300\nclick 10 10\nwait 300\nclick 10 10\n", 300, 600},
        TimedInput{"EnterKeys", "wait 300\nkey enter\nwait 300\nkey enter\n", 300, 600},
        TimedInput{"SpaceThenClick", "wait 300\nkey space\nwait 200\nclick 5 5\n", 300, 500},
        TimedInput{"TimedThenAtOnce", "wait 300\nclick 10 10\nclick 10 10\n", 300, 300},
        TimedInput{"AtOnceThenTimed", "click 10 10\nwait 400\nclick 10 10\n", 0, 400}),
    [](const testing::TestParamInfo<TimedInput>& info) { return std::string(info.param.name); });

// The same in the real window, where time is the wall clock: the events come no sooner than
// their waits ask, and both clicks arrive before the time-out.
TEST(SdlTimedInput, ClicksAfterWaitsReachTheClickWaits) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ScratchDir game;
  game.Write("0.txt", kTimedClicks);
  game.Write("play.input", "wait 300\nclick 10 10\nwait 300\nclick 10 10\n");
  const ProgramRun run =
      RunVesk({"--timeout", "20000", "--input", game.Path() + "/play.input", game.Path()});
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string globals = game.Read("gloval.sav");
  EXPECT_GE(GlobalAt(globals, 210), 300);
  EXPECT_GE(GlobalAt(globals, 211), GlobalAt(globals, 210) + 300);
}

}  // namespace
