/*
 * Checks how long a wait may sleep before something needs attention. Each case starts from the
 * same clock and timer, changes the engine or the spec, and compares the result of WaitIdleMs with
 * the expected milliseconds. The earliest reason to wake decides, with kLongestIdleMs as the upper
 * limit.
 */
#include "kernel/wait_idle.h"

#include <gtest/gtest.h>

#include <functional>

#include "kernel/wait_loop.h"
#include "sound/sound_state.h"
#include "support/test_game.h"

namespace {

struct IdleCase {
  const char* name;
  std::function<void(Engine&, WaitSpec&)> configure;  // at engine time 1000, timer started
  bool tickDue;
  // Unsigned, so a time already past needs care: a deadline of 1001 seen at 1006 must give 0, not
  // the wrapped difference 4294967291.
  uint32_t expected;
};

class WaitIdleTest : public testing::TestWithParam<IdleCase> {};

// The window timer ticks every 10 ms from 1000, so its next tick is 4 ms away at 1006.
TEST_P(WaitIdleTest, SleepsUntilTheFirstThingDue) {
  const IdleCase& c = GetParam();
  TestEngine t;
  Engine& e = *t.engine;
  t.platform.Sleep(1000);
  e.platform.StartTimer(10);
  t.platform.Sleep(6);
  WaitSpec spec;
  spec.refresh = false;
  // Runs after both sleeps, so Ticks() inside a case is the same moment WaitIdleMs is given below,
  // and a deadline of Ticks() + 37 gives exactly 37.
  c.configure(e, spec);
  EXPECT_EQ(WaitIdleMs(e, spec, e.platform.Ticks(), c.tickDue), c.expected);
}

// Leaves looping unset: a channel that will end by itself has to be watched at each tick, unlike
// the looping one in the table.
void PlayOneShot(Engine& e, WaitSpec&) {
  e.sound.run.channels[3].playing = true;
}

// An expected 4 means waking at the next timer tick, 1010 - 1006.
const IdleCase kCases[] = {
    {"NothingToDoSleepsLongest", [](Engine&, WaitSpec&) {}, false, kLongestIdleMs},
    {"TheTickAfterAChange", [](Engine&, WaitSpec&) {}, true, 4},
    {"ASoundToWatch", PlayOneShot, false, 4},
    {"ALoopingChannelNeedsNoTick",
     [](Engine& e, WaitSpec&) {
       e.sound.run.channels[3].playing = true;
       e.sound.run.channels[3].looping = true;
     },
     false, kLongestIdleMs},
    {"MusicToWatch", [](Engine& e, WaitSpec&) { e.sound.run.musicPlaying = true; }, false, 4},
    {"DuckedMusicComesBack",
     [](Engine& e, WaitSpec&) {
       // No playing flag is set here; the mode and the current level alone must keep the wait
       // waking at the tick.
       e.sound.game.bgmDownMode = 1;
       e.sound.game.levels.musicCurrent = 40;
     },
     false, 4},
    {"Deadline", [](Engine& e, WaitSpec& s) { s.deadline = e.platform.Ticks() + 37; }, false, 37},
    {"PassedDeadline", [](Engine& e, WaitSpec& s) { s.deadline = e.platform.Ticks() - 5; }, false,
     0},
    {"DeadlineBeforeTheTick", [](Engine& e, WaitSpec& s) { s.deadline = e.platform.Ticks() + 2; },
     true, 2},
    {"ConditionsArePolled", [](Engine&, WaitSpec& s) { s.until = [] { return false; }; }, false, 4},
    {"AnAnimationThatCannotSayWhen", [](Engine&, WaitSpec& s) { s.eachPass = [](uint32_t) {}; },
     false, 4},
    {"AnAnimationDueLater",
     [](Engine& e, WaitSpec& s) {
       s.eachPass = [](uint32_t) {};
       // nextPass gives an absolute time, so 1006 + 42 = 1048 becomes a sleep of 42. With eachPass
       // alone the wait falls back to the 4 ms tick.
       s.nextPass = [&e] { return std::optional<uint32_t>(e.platform.Ticks() + 42); };
     },
     false, 42},
    {"AnAnimationDueLaterThanTheLongestSleep",
     [](Engine& e, WaitSpec& s) {
       s.eachPass = [](uint32_t) {};
       s.nextPass = [&e] { return std::optional<uint32_t>(e.platform.Ticks() + 500); };
     },
     false, kLongestIdleMs},
    {"AnAnimationWithNothingDue",
     [](Engine&, WaitSpec& s) {
       s.eachPass = [](uint32_t) {};
       // An empty optional says that no pass is due, which is different from having no nextPass at
       // all.
       s.nextPass = [] { return std::optional<uint32_t>(); };
     },
     false, kLongestIdleMs},
    {"AutoModePolls",
     [](Engine& e, WaitSpec& s) {
       s.autoEnds = true;
       e.input.autoMode = true;
     },
     false, 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, WaitIdleTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
