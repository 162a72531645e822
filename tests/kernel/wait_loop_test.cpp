/*
 * Checks what ends a wait and what it reports back. A message is posted before Wait runs, and the
 * flags of the WaitSpec decide whether that message ends the wait, is routed to the right-click
 * hook or is passed over until the deadline. A restart request in the engine ends the wait as
 * well, whatever the spec asks for.
 */
#include "kernel/wait_loop.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/message.h"
#include "support/test_game.h"
#include "ui/menu_table.h"

namespace {

constexpr int kArrowKeys[] = {key::kLeft, key::kRight};

struct WaitCase {
  const char* name;
  Message message;  // waiting before the wait begins
  std::function<void(WaitSpec&)> configure;
  WaitEnd end;
  // Compared in every case, so a row that leaves it out expects 0. For the wheel it carries the
  // message's parameter, -120.
  int key = 0;
};

// The 5 and 6 are the same in every message, and no test here checks them.
Message Of(MessageKind kind, int param = 0) {
  return Message{kind, 5, 6, param, {}};
}

class WaitLoopTest : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitLoopTest, EndsAsTheSpecSays) {
  const WaitCase& c = GetParam();
  TestEngine t;
  Engine& e = *t.engine;
  e.platform.PostMessage(c.message);
  WaitSpec spec;
  // Set before configure runs, so a case whose message ends nothing still finishes, after 100 ms,
  // with WaitEnd::Deadline.
  spec.deadline = e.platform.Ticks() + 100;
  c.configure(spec);
  const WaitResult result = Wait(e, spec);
  EXPECT_EQ(result.end, c.end);
  EXPECT_EQ(result.key, c.key);
}

// Some rows come in pairs that differ in one thing: the same button release with and without
// clickEnds, or a key inside and outside the asked list.
const WaitCase kCases[] = {
    {"DeadlineIgnoresClicksItWasNotAskedFor", Of(MessageKind::LeftButtonUp), [](WaitSpec&) {},
     WaitEnd::Deadline},
    {"ClickFlag", Of(MessageKind::LeftButtonUp), [](WaitSpec& s) { s.clickEnds = true; },
     WaitEnd::Click},
    {"SpaceIsAClick", Of(MessageKind::Character, ' '), [](WaitSpec& s) { s.clickEnds = true; },
     WaitEnd::Click},
    {"ReleaseMessage", Of(MessageKind::LeftButtonUp), [](WaitSpec& s) { s.releaseEnds = true; },
     WaitEnd::Click},
    {"RightClickReturned", Of(MessageKind::RightButtonUp),
     [](WaitSpec& s) { s.rightClickEnds = true; }, WaitEnd::RightClick},
    {"RightClickRoutedGoesOn", Of(MessageKind::RightButtonUp),
     [](WaitSpec& s) { s.rightClickRoutes = true; }, WaitEnd::Deadline},
    {"AskedKey", Of(MessageKind::KeyDown, key::kRight), [](WaitSpec& s) { s.keys = kArrowKeys; },
     WaitEnd::Key, key::kRight},
    {"OtherKey", Of(MessageKind::KeyDown, key::kUp), [](WaitSpec& s) { s.keys = kArrowKeys; },
     WaitEnd::Deadline},
    {"Wheel", Of(MessageKind::Wheel, -120), [](WaitSpec& s) { s.wheelEnds = true; }, WaitEnd::Wheel,
     -120},
    {"SkipModeFromTheMenu", Of(MessageKind::Command, menu::kSkip),
     [](WaitSpec& s) { s.skipEnds = true; }, WaitEnd::SkipMode},
    {"Condition", Of(MessageKind::Timer), [](WaitSpec& s) { s.until = [] { return true; }; },
     WaitEnd::Condition},
};

INSTANTIATE_TEST_SUITE_P(Ends, WaitLoopTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaitLoop, RoutedRightClickIsTakenNotLeftForTheNextWait) {
  TestEngine t;
  Engine& e = *t.engine;
  e.platform.PostMessage(Of(MessageKind::RightButtonUp));
  WaitSpec spec;
  spec.deadline = e.platform.Ticks() + 20;
  spec.rightClickRoutes = true;
  Wait(e, spec);
  // The flag must be clear after the wait, or the next wait would see the same click again.
  EXPECT_FALSE(e.input.rightClick);
}

// The right-click action's outcome comes back with the end it brings, for the text whose wait
// it interrupted.
TEST(WaitLoop, RightClickActionThatMovesTheScriptEndsTheWaitWithWhatItDid) {
  for (const RightClickOutcome outcome :
       {RightClickOutcome::RoutineStarted, RightClickOutcome::GameLoaded}) {
    TestEngine t;
    Engine& e = *t.engine;
    // A static can be used by the hook without a capture. Its initialiser would run only on the
    // first pass of the loop, so the outcome is assigned in a separate statement.
    static RightClickOutcome registered;
    registered = outcome;
    e.kernel.hooks.wait.rightClick = [](Engine&) { return registered; };
    e.platform.PostMessage(Of(MessageKind::RightButtonUp));
    WaitSpec spec = WaitSpec::Timed(e.platform.Ticks() + 100);
    // Only routing is asked for, not rightClickEnds, so it is the hook's outcome that turns the
    // click into an end. In the table above, where the test registers no hook, the same click lets
    // the wait go on to its deadline.
    spec.rightClickRoutes = true;
    const WaitResult result = Wait(e, spec);
    EXPECT_EQ(result.end, WaitEnd::RightClick);
    EXPECT_EQ(result.rightClick, outcome);
  }
}

TEST(WaitLoop, DeadlineIsKeptOnTheEngineClock) {
  TestEngine t;
  Engine& e = *t.engine;
  const uint32_t start = e.platform.Ticks();
  WaitSpec spec;
  spec.deadline = start + 50;
  EXPECT_EQ(Wait(e, spec).end, WaitEnd::Deadline);
  EXPECT_GE(e.platform.Ticks(), start + 50);
  // The wait may overshoot by at most 2 ms: it has to stop at start + 50, 51 or 52.
  EXPECT_LT(e.platform.Ticks(), start + 53);
}

TEST(WaitLoop, RequestedRestartEndsEveryWait) {
  TestEngine t;
  Engine& e = *t.engine;
  e.kernel.requests.restart = true;
  WaitSpec spec;
  // This condition never holds and the test sets no deadline, so the restart request is what has
  // to end the wait.
  spec.until = [] { return false; };
  EXPECT_EQ(Wait(e, spec).end, WaitEnd::Interrupted);
}

}  // namespace
