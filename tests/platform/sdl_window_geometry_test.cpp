#include "platform/sdl/window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlacementCase {
  int windowWidth, windowHeight, screenWidth, screenHeight;
  ScreenScaling scaling;
  ScreenPlacement expected;
};

// Test names (and what gtest prints for a parameter) say the case.
std::string Name(const PlacementCase& c) {
  const char* scalings[] = {"automatic", "wholesteps", "fit"};
  return "window" + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
         "_screen" + std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + "_" +
         scalings[static_cast<int>(c.scaling)];
}
void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << Name(c);
}

class PlaceScreenTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceScreenTest, ScalesKeepingTheAspectRatioAndCentres) {
  const PlacementCase& c = GetParam();
  const ScreenPlacement p =
      PlaceScreen(c.windowWidth, c.windowHeight, c.screenWidth, c.screenHeight, c.scaling);
  EXPECT_EQ(p.x, c.expected.x);
  EXPECT_EQ(p.y, c.expected.y);
  EXPECT_EQ(p.width, c.expected.width);
  EXPECT_EQ(p.height, c.expected.height);
  EXPECT_EQ(p.wholeMultiple, c.expected.wholeMultiple);
}

constexpr ScreenScaling kAuto = ScreenScaling::Automatic;
constexpr ScreenScaling kWhole = ScreenScaling::WholeSteps;
constexpr ScreenScaling kFit = ScreenScaling::Fit;

INSTANTIATE_TEST_SUITE_P(
    Placements, PlaceScreenTest,
    testing::Values(
        // Exactly the screen size: one to one.
        PlacementCase{640, 480, 640, 480, kAuto, {0, 0, 640, 480, true}},
        // Twice the size fits: doubled, no border.
        PlacementCase{1280, 960, 640, 480, kAuto, {0, 0, 1280, 960, true}},
        PlacementCase{1280, 960, 640, 480, kFit, {0, 0, 1280, 960, true}},
        // Larger, but not twice: one to one would leave most of the window empty, so it is
        // fitted; by whole steps it stays one to one, centred with a border.
        PlacementCase{1000, 700, 640, 480, kAuto, {33, 0, 933, 700, false}},
        PlacementCase{1000, 700, 640, 480, kWhole, {180, 110, 640, 480, true}},
        // Full screen 1280x800: fitted to the height.
        PlacementCase{1280, 800, 640, 480, kAuto, {107, 0, 1066, 800, false}},
        PlacementCase{1280, 800, 640, 480, kWhole, {320, 160, 640, 480, true}},
        // Full screen 1920x1080: doubling fills most of the height, so it is doubled; fitted on
        // the player's choice.
        PlacementCase{1920, 1080, 640, 480, kAuto, {320, 60, 1280, 960, true}},
        PlacementCase{1920, 1080, 640, 480, kFit, {240, 0, 1440, 1080, false}},
        PlacementCase{1920, 1080, 800, 600, kAuto, {240, 0, 1440, 1080, false}},
        PlacementCase{1920, 1080, 800, 600, kWhole, {560, 240, 800, 600, true}},
        // Smaller than the screen: shrunk to the limiting side, bars on the other, whatever the
        // choice.
        PlacementCase{320, 400, 640, 480, kAuto, {0, 80, 320, 240, false}},
        PlacementCase{600, 300, 640, 480, kWhole, {100, 0, 400, 300, false}},
        PlacementCase{500, 480, 800, 600, kAuto, {0, 52, 500, 375, false}},
        // Degenerate sizes (a minimised window) place nothing.
        PlacementCase{0, 0, 640, 480, kAuto, {0, 0, 0, 0, false}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return Name(info.param); });

struct PointerCase {
  int windowWidth, windowHeight;
  int x, y;
  PointerPosition expected;
};

// Negative positions are written "m1" for -1: test names take letters and digits only.
std::string Coordinate(int n) {
  return n < 0 ? "m" + std::to_string(-n) : std::to_string(n);
}

std::string Name(const PointerCase& c) {
  return "window" + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + "_at" +
         Coordinate(c.x) + "_" + Coordinate(c.y);
}
void PrintTo(const PointerCase& c, std::ostream* out) {
  *out << Name(c);
}

class WindowToScreenTest : public testing::TestWithParam<PointerCase> {};

TEST_P(WindowToScreenTest, MapsWindowPositionsToGamePixels) {
  const PointerCase& c = GetParam();
  const ScreenPlacement p = PlaceScreen(c.windowWidth, c.windowHeight, 640, 480);
  const PointerPosition at = WindowToScreen(c.x, c.y, p, 640, 480);
  EXPECT_EQ(at.x, c.expected.x);
  EXPECT_EQ(at.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, WindowToScreenTest,
    testing::Values(
        PointerCase{640, 480, 0, 0, {0, 0}}, PointerCase{640, 480, 639, 479, {639, 479}},
        // Doubled: each game pixel covers two window pixels.
        PointerCase{1280, 960, 1, 1, {0, 0}}, PointerCase{1280, 960, 1279, 959, {639, 479}},
        PointerCase{1280, 960, 640, 481, {320, 240}},
        // Letterboxed (picture at 320,60 size 1280x960): the border maps outside the screen.
        PointerCase{1920, 1080, 320, 60, {0, 0}}, PointerCase{1920, 1080, 319, 59, {-1, -1}},
        PointerCase{1920, 1080, 0, 0, {-160, -30}}, PointerCase{1920, 1080, 1600, 1020, {640, 480}},
        // Shrunk to half.
        PointerCase{320, 240, 160, 120, {320, 240}}, PointerCase{320, 240, 319, 239, {638, 478}}),
    [](const testing::TestParamInfo<PointerCase>& info) { return Name(info.param); });

class ScreenToWindowTest : public testing::TestWithParam<PointerCase> {};

// Here `x`, `y` is the game pixel and `expected` the window position.
TEST_P(ScreenToWindowTest, MapsGamePixelsToTheCentreOfTheirWindowPixels) {
  const PointerCase& c = GetParam();
  const ScreenPlacement p = PlaceScreen(c.windowWidth, c.windowHeight, 640, 480);
  const PointerPosition at = ScreenToWindow(c.x, c.y, p, 640, 480);
  EXPECT_EQ(at.x, c.expected.x);
  EXPECT_EQ(at.y, c.expected.y);
  // Back through the pointer mapping: the same game pixel, wherever the picture is not shrunk.
  if (p.width >= 640) {
    const PointerPosition back = WindowToScreen(at.x, at.y, p, 640, 480);
    EXPECT_EQ(back.x, c.x);
    EXPECT_EQ(back.y, c.y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Warps, ScreenToWindowTest,
    testing::Values(
        PointerCase{640, 480, 0, 0, {0, 0}}, PointerCase{640, 480, 639, 479, {639, 479}},
        // Doubled: the second of the two window pixels a game pixel covers.
        PointerCase{1280, 960, 0, 0, {1, 1}}, PointerCase{1280, 960, 320, 240, {641, 481}},
        PointerCase{1280, 960, 639, 479, {1279, 959}},
        // Letterboxed full screen: offset by the border; outside the screen lands in it.
        PointerCase{1920, 1080, 0, 0, {321, 61}}, PointerCase{1920, 1080, -1, -1, {319, 59}},
        PointerCase{1920, 1080, 640, 480, {1601, 1021}},
        // Shrunk to half: two game pixels share a window pixel.
        PointerCase{320, 240, 320, 240, {160, 120}}, PointerCase{320, 240, 321, 241, {160, 120}},
        PointerCase{320, 240, 639, 479, {319, 239}},
        // A minimised window places nothing: the position is passed on unchanged.
        PointerCase{0, 0, 12, 34, {12, 34}}),
    [](const testing::TestParamInfo<PointerCase>& info) { return Name(info.param); });

}  // namespace
