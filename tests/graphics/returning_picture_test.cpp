// A background picture that comes back after its slot was emptied or refilled is loaded again:
// after a colour background, after a load of a save with the same background, after a reset
// from the menu, and when an alias names the picture on the screen.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/text_script.h"

namespace {

struct ReturningCase {
  const char* name;
  const char* define;
  const char* body;
  const char* input;
};

class ReturningPictureTest : public testing::TestWithParam<ReturningCase> {};

TEST_P(ReturningPictureTest, IsShownAgain) {
  const ReturningCase& c = GetParam();
  ScratchDir dir;
  // Screen-sized, so the picture is kept as loaded rather than centred on a new surface.
  dir.Write("a.bmp", Bmp24(640, std::vector<uint32_t>(640 * 480, 0xc02010)));
  const ScriptRun run = RunTextIn(dir, c.define, c.body, c.input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 5, 5), 0xc02010u);
  EXPECT_EQ(PixelAt(run.engine().graphics.run.sprites.background.surface, 600, 400), 0xc02010u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReturningPictureTest,
    testing::Values(
        ReturningCase{"AfterABlackBackground", "", "bg \"a.bmp\",1\nbg black,1\nbg \"a.bmp\",1",
                      ""},
        ReturningCase{"AfterLoadingASaveWithTheSamePicture", "",
                      "bg \"a.bmp\",1\nsavegame 1\nif %200=1 goto *loaded\nmov %200,1\n"
                      "loadgame 1\n*loaded",
                      ""},
        ReturningCase{"AfterAResetFromTheMenu", "",
                      "if %200=1 goto *again\nmov %200,1\nbg \"a.bmp\",1\nあ@\nend\n*again\n"
                      "bg \"a.bmp\",1",
                      "menu RESET\n"},
        ReturningCase{"NamedByAnAlias", "stralias pic,\"a.bmp\"", "bg \"a.bmp\",1\nbg pic,1", ""}),
    [](const testing::TestParamInfo<ReturningCase>& info) { return info.param.name; });

}  // namespace
