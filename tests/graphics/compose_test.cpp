/*
 * Checks which layer wins when the scene is composed from a background, standing pictures and
 * sprites, and when animated pictures step to their next cell. The tests write flat-coloured
 * pictures straight into the sprite tables, without a script, so one pixel tells which layer is on
 * top. Time moves only by the fixture's Sleep, and a cell steps only in a later call of
 * AnimateSlots. The times NextCellChange predicts are held against what AnimateSlots then does.
 */
#include "graphics/compose.h"

#include <gtest/gtest.h>

#include "app/game_check.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "platform/message.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

// Differs from the colours of the sprites and standing pictures and from the black around a placed
// background, so a pixel of it means that nothing was drawn there.
constexpr uint32_t kBackground = 0x102030;

struct Scene : TinyScreen {
  Scene() {
    graphics().run.sprites.background = SlotOf(Filled(32, 16, kBackground), TransparencyMode::Copy);
  }
  SpriteTables& tables() { return graphics().run.sprites; }
  // Inside Scene this name hides the type Sprite, which is why the members write ::Sprite. The
  // default place and size put sprites on top of each other at the top left corner, and x and y
  // may be negative.
  void Sprite(int n, uint32_t rgb, int x = 0, int y = 0, int w = 8, int h = 8) {
    ::Sprite& sprite = tables().sprites[n];
    sprite.spec = "sprite";
    sprite.visible = 1;
    sprite.x = x;
    sprite.y = y;
    sprite.slot = SlotOf(Filled(w, h, rgb), TransparencyMode::Copy);
  }
  // Sprite n, shown, with three cells coloured 1, 2 and 3.
  ::Sprite& Animated(int n) {
    ::Sprite& sprite = tables().sprites[n];
    sprite.spec = "anim";
    sprite.visible = 1;
    // The picture is 3 x 1 and split into three cells, so each cell is a single pixel and the
    // colour at the sprite's corner is the cell number plus one.
    sprite.slot = SlotOf(Picture24(3, {0x000001, 0x000002, 0x000003}), TransparencyMode::Copy,
                         kAlphaNotSet, 3);
    return sprite;
  }
  // Standing pictures share one 8 x 8 area at the corner, so where several are set only the
  // drawing order decides which is seen.
  void Standing(int position, uint32_t rgb) {
    StandingPicture& picture = tables().standing[position];
    picture.name = "standing";
    picture.slot = SlotOf(Filled(8, 8, rgb), TransparencyMode::Copy);
    picture.x = picture.y = 0;
  }
  // Composes the whole screen anew on each call, so a test can change the tables between two calls
  // and see the effect.
  uint32_t ComposedAt(int x, int y) {
    Compose(*engine, nullptr);
    return PixelAt(graphics().run.scene, x, y);
  }
};

// With the fixture's settings the split lies between 499 and 500: sprite 500 stays behind the
// standing picture, sprite 499 covers it. The point (20, 10) is outside the 8 x 8 pictures and
// shows the background.
TEST(ComposeTest, HumanzSplitsSpritesAroundTheStandingPictures) {
  Scene scene;
  scene.Sprite(500, 0x00ff00);
  scene.Standing(kCentre, 0x0000ff);
  EXPECT_EQ(scene.ComposedAt(1, 1), 0x0000ffu);
  scene.Sprite(499, 0xffffff);
  EXPECT_EQ(scene.ComposedAt(1, 1), 0xffffffu);
  EXPECT_EQ(scene.ComposedAt(20, 10), kBackground);
}

TEST(ComposeTest, LowerSpriteNumbersLieInFront) {
  Scene scene;
  scene.Sprite(3, 0x111111);
  scene.Sprite(7, 0x777777);
  EXPECT_EQ(scene.ComposedAt(2, 2), 0x111111u);
  scene.tables().sprites[3].visible = 0;
  EXPECT_EQ(scene.ComposedAt(2, 2), 0x777777u);
}

struct OrderCase {
  const char* order;
  uint32_t top;
};

class StandingOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(StandingOrderTest, DecidesWhichPictureIsOnTop) {
  Scene scene;
  scene.Standing(kLeft, 0xaa0000);
  scene.Standing(kCentre, 0x00aa00);
  scene.Standing(kRight, 0x0000aa);
  scene.tables().order = GetParam().order;
  EXPECT_EQ(scene.ComposedAt(3, 3), GetParam().top);
}

// The first letter names the picture in front, in either case: "LCR" puts the left one on top,
// "rcl" the right one. An empty order also leaves the right one on top.
INSTANTIATE_TEST_SUITE_P(
    Orders, StandingOrderTest,
    testing::Values(OrderCase{"", 0x0000aa}, OrderCase{"rcl", 0x0000aa}, OrderCase{"LCR", 0xaa0000},
                    OrderCase{"cl", 0x00aa00},
                    // Only the first three characters count; pictures not named are not drawn.
                    OrderCase{"xxxl", kBackground}));

TEST(ComposeTest, AllSpritesHiddenKeepsTheBackground) {
  Scene scene;
  scene.Standing(kLeft, 0xaa0000);
  scene.Sprite(600, 0x00ff00, 10, 0);
  scene.tables().allHidden = true;
  EXPECT_EQ(scene.ComposedAt(3, 3), kBackground);
  EXPECT_EQ(scene.ComposedAt(12, 3), kBackground);
  // This setting exempts the standing pictures only; the sprite at x 10 stays hidden.
  scene.graphics().game.notEraseMan = true;
  EXPECT_EQ(scene.ComposedAt(3, 3), 0xaa0000u);
  EXPECT_EQ(scene.ComposedAt(12, 3), kBackground);
}

TEST(ComposeTest, SystemMenuUnderModeSayaHidesTheFirstTenSprites) {
  Scene scene;
  scene.Sprite(9, 0x999999);
  // Placed beside sprite 9, which covers x 0 to 7, so that the pixel at x 11 can come from this
  // sprite alone.
  scene.Sprite(10, 0xaaaaaa, 10, 0);
  scene.engine->graphics.game.modeSaya = true;
  scene.graphics().run.systemMenuOn = true;
  EXPECT_EQ(scene.ComposedAt(1, 1), kBackground);
  EXPECT_EQ(scene.ComposedAt(11, 1), 0xaaaaaau);
}

TEST(ComposeTest, RecomposesOnlyTheRectangleAndOneMorePixel) {
  Scene scene;
  FillSurface(scene.graphics().run.scene, 0xeeeeee);
  // The numbers are left, top, right and bottom edges, not a size. With one more pixel at the
  // right and bottom, columns 2 to 5 and rows 3 to 6 are redrawn; the pixels at (6, 6) and (5, 7)
  // keep the marker colour.
  const ScreenRect rect{2, 3, 4, 5};
  Compose(*scene.engine, &rect);
  const Surface& composed = scene.graphics().run.scene;
  EXPECT_EQ(PixelAt(composed, 2, 3), kBackground);
  EXPECT_EQ(PixelAt(composed, 5, 6), kBackground);
  EXPECT_EQ(PixelAt(composed, 6, 6), 0xeeeeeeu);
  EXPECT_EQ(PixelAt(composed, 5, 7), 0xeeeeeeu);
  EXPECT_EQ(PixelAt(composed, 1, 3), 0xeeeeeeu);
}

TEST(ComposeTest, SpritesAreDrawnOnlyInsideTheRectangle) {
  Scene scene;
  // Puts the plain background in the scene first. The sprite added next is larger than the screen,
  // so white shows how far the second call drew: up to column 3 for a right edge of 2.
  Compose(*scene.engine, nullptr);
  scene.Sprite(1, 0xffffff, -4, -4, 40, 40);
  const ScreenRect rect{0, 0, 2, 2};
  Compose(*scene.engine, &rect);
  EXPECT_EQ(PixelAt(scene.graphics().run.scene, 3, 3), 0xffffffu);
  EXPECT_EQ(PixelAt(scene.graphics().run.scene, 4, 3), kBackground);
}

struct FilterCase {
  const char* name;
  NegativeFilter negative;
  bool monochrome;
  uint32_t expected;  // of a 0x306090 pixel with a red tint 0x80
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, AppliesTheScreenFilters) {
  Scene scene;
  scene.Sprite(0, 0x306090);
  ScreenFilters& filters = scene.graphics().saved.filters;
  filters.negative = GetParam().negative;
  filters.monochrome = GetParam().monochrome;
  // The three tints tell the channels apart: red is halved, green passes the grey unchanged and
  // blue drops it to 0. They act only together with monochrome, as the "none" and "negative" cases
  // keep their colours.
  filters.tintRed = 0x80;
  filters.tintGreen = 0xff;
  filters.tintBlue = 0;
  EXPECT_EQ(scene.ComposedAt(1, 1), GetParam().expected);
}

// grey (0x30 + 0x60 + 0x90) / 3 = 0x60; mul(0x60, 0x80) = 0x30. Inverted first: 0xcf9f6f, grey
// 0x9f, mul(0x9f, 0x80) = 0x4f. Inverted afterwards: 0xcf9fff.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    testing::Values(FilterCase{"none", NegativeFilter::Off, false, 0x306090},
                    FilterCase{"negative", NegativeFilter::BeforeMonochrome, false, 0xcf9f6f},
                    FilterCase{"monochrome", NegativeFilter::Off, true, 0x306000},
                    FilterCase{"negative_first", NegativeFilter::BeforeMonochrome, true, 0x4f9f00},
                    FilterCase{"negative_after", NegativeFilter::AfterMonochrome, true, 0xcf9fff}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeTest, PlacedBackgroundIsLimitedAndSurroundedByBlack) {
  Scene scene;
  scene.tables().background = SlotOf(Filled(8, 8, kBackground), TransparencyMode::Copy);
  // Left 10, top 4, width 4, height 8: the 8 x 8 picture is cut to columns 10 to 13 and rows 4 to
  // 11, so (13, 11) is its last pixel and (14, 4) is already black.
  scene.tables().placement = {10, 4, 4, 8};
  EXPECT_EQ(scene.ComposedAt(10, 4), kBackground);
  EXPECT_EQ(scene.ComposedAt(13, 11), kBackground);
  EXPECT_EQ(scene.ComposedAt(14, 4), 0u);
  EXPECT_EQ(scene.ComposedAt(9, 4), 0u);
  EXPECT_EQ(scene.ComposedAt(10, 3), 0u);
}

TEST(AnimateSlotsTest, BackAndForthStepsOncePerCallWhenDue) {
  Scene scene;
  Sprite& sprite = scene.Animated(5);
  sprite.slot.cellInterval = 100;
  // Mode 2 turns round at both ends without showing an end cell twice. Each step also presents a
  // frame, so eight calls give eight frames, the last one with cell 0.
  sprite.slot.animationMode = 2;
  std::vector<int> cells;
  for (int call = 0; call < 8; ++call) {
    scene.platform.Sleep(250);  // several intervals pass, still one step per call
    AnimateSlots(*scene.engine);
    cells.push_back(sprite.slot.currentCell);
  }
  EXPECT_EQ(cells, (std::vector<int>{1, 2, 1, 0, 1, 2, 1, 0}));
  EXPECT_EQ(PixelAt(scene.platform.Presented(), 0, 0), 0x000001u);
  EXPECT_EQ(scene.platform.frames.size(), 8u);
}

TEST(AnimateSlotsTest, StopModeHaltsOnTheLastCellWithoutRedrawing) {
  Scene scene;
  Sprite& sprite = scene.tables().sprites[0];
  sprite.spec = "anim";
  sprite.visible = 1;
  sprite.slot = SlotOf(Picture24(2, {0x000001, 0x000002}), TransparencyMode::Copy, kAlphaNotSet, 2);
  // An interval of -1 makes the durations below count, one for each cell.
  sprite.slot.cellInterval = -1;
  sprite.slot.cellDurations = {50, 300};
  sprite.slot.animationMode = 1;
  // Cell 0 lasts 50 ms: at 40 ms nothing is due, at 60 ms the picture steps to cell 1. Mode 1 then
  // stays there, even long after that cell's 300 ms, and the frame count of 1 shows that the idle
  // calls drew nothing.
  scene.platform.Sleep(40);
  AnimateSlots(*scene.engine);
  EXPECT_EQ(sprite.slot.currentCell, 0);
  scene.platform.Sleep(20);
  AnimateSlots(*scene.engine);
  EXPECT_EQ(sprite.slot.currentCell, 1);
  scene.platform.Sleep(1000);
  AnimateSlots(*scene.engine);
  EXPECT_EQ(sprite.slot.currentCell, 1);
  EXPECT_EQ(scene.platform.frames.size(), 1u);
  EXPECT_EQ(PixelAt(scene.graphics().run.display, 0, 0), 0x000002u);
}

struct NextCellCase {
  const char* name;
  int interval;
  std::vector<int> durations;
  int mode;
  int steps;  // steps until the animation stops for good, or how many to follow
  bool stops;
};

class NextCellChangeTest : public testing::TestWithParam<NextCellCase> {};

// A wait sleeps until the time NextCellChange names: one millisecond before it no cell steps,
// at it the cell does, and once a stopping animation has stopped nothing is due any more.
TEST_P(NextCellChangeTest, NamesTheFirstMomentACellSteps) {
  const NextCellCase& c = GetParam();
  Scene scene;
  Sprite& sprite = scene.Animated(3);
  sprite.slot.cellInterval = c.interval;
  sprite.slot.cellDurations = c.durations;
  sprite.slot.animationMode = c.mode;
  for (int step = 0; step < c.steps; ++step) {
    const uint32_t now = scene.platform.Ticks();
    const std::optional<uint32_t> at = NextCellChange(*scene.engine, now);
    ASSERT_TRUE(at) << "step " << step;
    const int cell = sprite.slot.currentCell;
    // The time named must lie after now, since the unsigned difference would wrap at zero.
    // Sleeping one millisecond less tests that the step does not come early; the last millisecond
    // below tests that it does not come late.
    scene.platform.Sleep(*at - now - 1);
    AnimateSlots(*scene.engine);
    EXPECT_EQ(sprite.slot.currentCell, cell) << "step " << step << " came early";
    scene.platform.Sleep(1);
    AnimateSlots(*scene.engine);
    EXPECT_NE(sprite.slot.currentCell, cell) << "step " << step << " came late";
  }
  if (c.stops) {
    EXPECT_FALSE(NextCellChange(*scene.engine, scene.platform.Ticks()));
  }
}

// The step counts carry each mode past its turning point. Loop and PerCellDurations go beyond the
// third cell and start again, BackAndForth turns at both ends, and StopsOnTheLastCell needs two
// steps from cell 0 to cell 2.
INSTANTIATE_TEST_SUITE_P(Cases, NextCellChangeTest,
                         testing::Values(NextCellCase{"Loop", 100, {}, 0, 5, false},
                                         NextCellCase{"BackAndForth", 70, {}, 2, 6, false},
                                         NextCellCase{
                                             "PerCellDurations", -1, {30, 200, 5}, 0, 4, false},
                                         NextCellCase{"StopsOnTheLastCell", 40, {}, 1, 2, true}),
                         [](const auto& info) { return info.param.name; });

// Sprite 1 is shown but has no animation, and sprite 2 has cells and an interval but is hidden.
// Neither may give a wait a time to wake up for.
TEST(NextCellChangeTest, NothingIsDueWithoutAnAnimatedPicture) {
  Scene scene;
  scene.Sprite(1, 0x00ff00);
  Sprite& hidden = scene.Animated(2);
  hidden.visible = 0;
  hidden.slot.cellInterval = 50;
  EXPECT_FALSE(NextCellChange(*scene.engine, scene.platform.Ticks()));
}

}  // namespace
