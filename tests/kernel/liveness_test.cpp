// A script that runs without ever waiting still answers the window: the close button (with its
// confirmation), a stop signal and the --timeout limit, which also counts real time.
#include "kernel/liveness.h"

#include <gtest/gtest.h>

#include "support/script_runner.h"

namespace {

constexpr const char* kBusyLoop = "*define\ngame\n*start\n*l\ngoto *l\n";

struct LivenessCase {
  const char* name;
  std::optional<MessageKind> posted;  // waiting before the loop starts
  uint32_t timeoutMs;
  int status;
  size_t boxes;  // message boxes shown on the way out
};

const LivenessCase kCases[] = {
    {"CloseButtonAsksThenEnds", MessageKind::Close, 0, 0, 1},
    {"StopEndsWithoutAsking", MessageKind::Stop, 0, 0, 0},
    // The virtual clock stays at the start-up waits' 505 ms: only real time passes 600.
    {"RealTimeEndsTheRun", std::nullopt, 600, 124, 0},
};

class LivenessTest : public testing::TestWithParam<LivenessCase> {};

TEST_P(LivenessTest, BusyLoopEnds) {
  const LivenessCase& c = GetParam();
  ScratchDir dir;
  dir.Write("0.txt", kBusyLoop);
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  if (c.posted) run.test->platform.PostMessage(Message{*c.posted, 0, 0, 0, {}});
  run.engine().kernel.timeoutMs = c.timeoutMs;
  RunGame(run);
  ASSERT_TRUE(run.exitStatus.has_value()) << run.ErrorMessage();
  EXPECT_EQ(*run.exitStatus, c.status);
  EXPECT_EQ(run.test->platform.ShownBoxes().size(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, LivenessTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Other waiting messages are left for the next wait: the loop itself is unchanged.
TEST(LivenessTest, LeavesOtherMessagesQueued) {
  ScratchDir dir;
  dir.Write("0.txt", kBusyLoop);
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  Platform& platform = run.test->platform;
  platform.PostMessage(Message{MessageKind::LeftButtonDown, 3, 4, 0, {}});
  platform.PostMessage(Message{MessageKind::Stop, 0, 0, 0, {}});
  RunGame(run);
  EXPECT_EQ(run.exitStatus, 0);
  Message left;
  ASSERT_TRUE(platform.TakeMessage(left));
  EXPECT_EQ(left.kind, MessageKind::LeftButtonDown);
  EXPECT_FALSE(run.engine().input.leftClick);
}

}  // namespace
