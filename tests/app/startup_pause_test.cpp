// The pause after the window first shows is a wait like any other: the timeout ends it.
#include <gtest/gtest.h>

#include "app/lifetime.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "support/test_game.h"

namespace {

TEST(StartupPauseTest, TimeoutEndsThePauseAfterTheWindowShows) {
  ScratchDir dir;
  dir.Write("0.txt", "*define\ngame\n*start\nend\n");
  TestEngine t;
  t.engine->kernel.timeoutMs = 100;
  EXPECT_EQ(RunEngine(*t.engine), kExitTimeout);
  EXPECT_LT(t.platform.Ticks(), 500u);
}

}  // namespace
