// The demo in the real window: the committed input sets the volume and the text speed in the
// menu bar's dialogs, lets the auto mode run, saves and loads through the right-click menu and
// plays both choices to the end, as a player would see it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/png.h"
#include "support/demo_copy.h"

namespace {

TEST(SdlDemo, PlaysEveryBranchToTheEndInTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  DemoCopy demo;
  const ProgramRun run = RunVesk({"--timeout", "300000", "--input", VESK_DEMO_INPUTS "/demo.input",
                                  "--screenshot", demo.Path() + "/end.png", demo.Path()});
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(demo.scratch.Exists("save1.dat"));
  EXPECT_TRUE(demo.scratch.Exists("save2.dat"));
  // Back on the title at the end: the moon of its picture.
  const std::optional<Surface> end = ReadPng(demo.Path() + "/end.png");
  ASSERT_TRUE(end.has_value());
  const uint8_t* moon = end->Row(120) + 3 * 480;
  EXPECT_EQ(moon[2] << 16 | moon[1] << 8 | moon[0], 0xfaf0c8);
}

}  // namespace
