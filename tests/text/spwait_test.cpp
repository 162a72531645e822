// spwait: the script waits for a sprite's cell animation to finish.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/display_drawing.h"
#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/script_runner.h"

namespace {

// Each script resets the timer, loads a sprite, runs spwait and reads the timer into %0, so the
// elapsed time shows how long the wait held the script. The pictures are written into a scratch
// folder first. The parameterised cases also check the cell the animation stopped on; the last
// test covers sprites that have nothing to wait for.
struct SpwaitCase {
  const char* tag;  // cells, interval, animation mode
  int endCell;
  uint32_t minimumMs;  // at least this long after lsp
};

// GoogleTest finds this by argument-dependent lookup and prints the tag in failures instead of raw
// bytes.
void PrintTo(const SpwaitCase& c, std::ostream* os) {
  *os << c.tag;
}

class SpwaitTest : public testing::TestWithParam<SpwaitCase> {};

TEST_P(SpwaitTest, WaitsForTheEndOfTheAnimation) {
  ScratchDir dir;
  BmpLayout layout;
  layout.width = 12;
  layout.height = 2;
  // 12 x 2 = 24 pixels, split by the tag into three cells 4 pixels wide.
  layout.pixels = Rows24(12, std::vector<uint32_t>(24, 0x102030));
  dir.Write("three.bmp", BmpBytes(layout));
  const ScriptRun run = RunScriptIn(
      dir, std::string("*define\ngame\n*start\nresettimer\nlsp 1,\":c/") + GetParam().tag +
               ";three.bmp\",0,0\nprint 1\nspwait 1\ngettimer %0\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const SpriteSlot& slot = run.engine().graphics.run.sprites.sprites[1].slot;
  // Mode 2 runs back to the first cell: 0, 1, 2, 1, 0 is four steps, plus one interval, 500 ms.
  EXPECT_EQ(slot.currentCell, GetParam().endCell);
  EXPECT_GE(static_cast<uint32_t>(run.Num(0)), GetParam().minimumMs);
  EXPECT_LT(static_cast<uint32_t>(run.Num(0)), GetParam().minimumMs + 200);
}

// Three cells of 100 ms: the last cell comes after two steps, then one interval more.
INSTANTIATE_TEST_SUITE_P(Modes, SpwaitTest,
                         testing::Values(SpwaitCase{"3,100,1", 2, 300},
                                         SpwaitCase{"3,100,0", 2, 300},
                                         SpwaitCase{"3,100,2", 0, 500}));

// Sprite 1 has no cell count in its tag and sprite 7 was never loaded; neither may hold the
// script.
TEST(SpwaitTest, ASpriteWithoutCellsReturnsAtOnce) {
  ScratchDir dir;
  BmpLayout layout;
  layout.width = 4;
  layout.height = 2;
  layout.pixels = Rows24(4, std::vector<uint32_t>(8, 0x102030));
  dir.Write("one.bmp", BmpBytes(layout));
  const ScriptRun run = RunScriptIn(dir,
                                    "*define\ngame\n*start\nresettimer\nlsp 1,\":c;one.bmp\",0,0\n"
                                    "spwait 1\nspwait 7\ngettimer %0\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_LT(run.Num(0), 10);
}

}  // namespace
