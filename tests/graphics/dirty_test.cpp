/*
 * Marks rectangles on a 32 x 16 screen and checks the one dirty rectangle held in the graphics run
 * state. Marks accumulate there, each widening the union until the rectangle is cleared, so a case
 * lists its marks in the order they are applied. Edges are inclusive, which makes the whole screen
 * (0, 0, 31, 15).
 */
#include "graphics/dirty.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/graphics_state.h"
#include "support/screen_fixture.h"

namespace {

struct DirtyCase {
  const char* name;
  std::vector<ScreenRect> marks;
  ScreenRect expected;
};

class DirtyTest : public testing::TestWithParam<DirtyCase> {};

TEST_P(DirtyTest, MarksWidenAndStayOnTheScreen) {
  TinyScreen screen(32, 16);
  for (const ScreenRect& r : GetParam().marks)
    MarkDirty(*screen.engine, r.left, r.top, r.right, r.bottom);
  const ScreenRect& dirty = screen.graphics().run.dirty;
  const ScreenRect& expected = GetParam().expected;
  EXPECT_EQ(dirty.left, expected.left);
  EXPECT_EQ(dirty.top, expected.top);
  EXPECT_EQ(dirty.right, expected.right);
  EXPECT_EQ(dirty.bottom, expected.bottom);
}

// Only the outward side of an edge is clamped: in the last case left rises from -20 to 0 while
// right stays at -10, so the stored right can lie below left.
INSTANTIATE_TEST_SUITE_P(
    Marks, DirtyTest,
    testing::Values(
        DirtyCase{"first_mark_is_taken_as_is", {{3, 4, 10, 12}}, {3, 4, 10, 12}},
        DirtyCase{"union_of_two", {{3, 4, 10, 12}, {1, 8, 5, 14}}, {1, 4, 10, 14}},
        DirtyCase{"clamped_to_screen", {{-5, -2, 40, 99}}, {0, 0, 31, 15}},
        // A mark of (0, 0, 0, 0) counts as nothing dirty, so the next one replaces it.
        DirtyCase{"zero_mark_is_empty", {{0, 0, 0, 0}, {5, 6, 7, 8}}, {5, 6, 7, 8}},
        DirtyCase{"off_screen_left_keeps_its_right_edge", {{-20, 2, -10, 4}}, {0, 2, -10, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirtyTest, ScreenMarkCoversEverything) {
  TinyScreen screen(32, 16);
  // The small mark goes first so that the screen mark has to widen an existing rectangle.
  MarkDirty(*screen.engine, 4, 4, 5, 5);
  MarkScreenDirty(*screen.engine);
  const ScreenRect& dirty = screen.graphics().run.dirty;
  EXPECT_EQ(dirty.left, 0);
  EXPECT_EQ(dirty.top, 0);
  EXPECT_EQ(dirty.right, 31);
  EXPECT_EQ(dirty.bottom, 15);
  ClearDirty(*screen.engine);
  EXPECT_TRUE(DirtyEmpty(screen.graphics().run.dirty));
}

}  // namespace
