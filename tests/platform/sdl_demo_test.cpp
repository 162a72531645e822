// The demo in the real window: the committed input sets the volume and the text speed in the
// menu bar's dialogs, lets the auto mode run, saves and loads through the right-click menu and
// plays both choices to the end, as a player would see it; the other input goes the title's
// other ways. The controller's input plays the story on a virtual controller, whose events come
// through SDL's game-controller API as a real one's do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/png.h"
#include "support/demo_copy.h"

namespace {

struct DemoRun {
  const char* input;
  std::vector<const char*> saves;  // files the run leaves in the game folder
};

class SdlDemo : public testing::TestWithParam<DemoRun> {};

constexpr const char* kRunNames[] = {"Story", "Title", "Controller"};

TEST_P(SdlDemo, PlaysToTheEndInTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  DemoCopy demo;
  const ProgramRun run = RunVesk({"--timeout", "300000", "--input",
                                  std::string(VESK_DEMO_INPUTS "/") + GetParam().input,
                                  "--screenshot", demo.Path() + "/end.png", demo.Path()});
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* save : GetParam().saves) EXPECT_TRUE(demo.scratch.Exists(save)) << save;
  // Back on the title at the end: the moon of its picture.
  const std::optional<Surface> end = ReadPng(demo.Path() + "/end.png");
  ASSERT_TRUE(end.has_value());
  const uint8_t* moon = end->Row(120) + 3 * 480;
  EXPECT_EQ(moon[2] << 16 | moon[1] << 8 | moon[0], 0xfaf0c8);
}

// Every branch and both saves; then the settings, continuing without a save, the skip mode, the
// right-click menu's reset and the end from the title.
INSTANTIATE_TEST_SUITE_P(Inputs, SdlDemo,
                         testing::Values(DemoRun{"demo.input", {"save1.dat", "save2.dat"}},
                                         DemoRun{"demo-title.input", {"save1.dat"}},
                                         DemoRun{"demo-pad.input", {"save1.dat", "save2.dat"}}),
                         [](const auto& info) { return std::string(kRunNames[info.index]); });

}  // namespace
