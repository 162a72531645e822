/*
 * Works out where the game screen lies inside a window and converts positions both ways.
 * PlaceScreen's result is the input of the two conversions, which must get the same screen size it
 * was computed with.
 */
#include "platform/sdl/window_geometry.h"

#include <algorithm>

namespace {

// Division rounding toward minus infinity, so that border positions left of or above the
// picture stay negative.
int FloorDiv(long long a, long long b) {
  // C++ division truncates toward zero: -5 / 10 gives 0 with a remainder, and the step down makes
  // it -1.
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

ScreenPlacement PlaceScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  ScreenPlacement placement;
  if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return placement;
  // The largest whole scale that fits: 640x480 in 1300x1000 gives 2, so 1280x960 placed at 10, 20.
  const int scale = std::min(windowWidth / screenWidth, windowHeight / screenHeight);
  if (scale >= 1) {
    placement.width = screenWidth * scale;
    placement.height = screenHeight * scale;
    placement.wholeMultiple = true;
  } else if (static_cast<long long>(windowWidth) * screenHeight <=
             static_cast<long long>(windowHeight) * screenWidth) {
    // Width is the tighter side: a 500x480 window gives 500x375 at 0, 52.
    placement.width = windowWidth;
    placement.height = std::max(1, FloorDiv(1LL * screenHeight * windowWidth, screenWidth));
  } else {
    placement.height = windowHeight;
    placement.width = std::max(1, FloorDiv(1LL * screenWidth * windowHeight, screenHeight));
  }
  placement.x = (windowWidth - placement.width) / 2;
  placement.y = (windowHeight - placement.height) / 2;
  return placement;
}

PointerPosition WindowToScreen(int x, int y, const ScreenPlacement& placement, int screenWidth,
                               int screenHeight) {
  if (placement.width <= 0 || placement.height <= 0) return {x, y};
  return {FloorDiv(1LL * (x - placement.x) * screenWidth, placement.width),
          FloorDiv(1LL * (y - placement.y) * screenHeight, placement.height)};
}

PointerPosition ScreenToWindow(int x, int y, const ScreenPlacement& placement, int screenWidth,
                               int screenHeight) {
  if (placement.width <= 0 || placement.height <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return {x, y};
  // Aims at the middle of the screen pixel, so converting back finds the same one: at scale 2,
  // pixel 0 maps to offset 1, which returns 0.
  return {placement.x + FloorDiv((2LL * x + 1) * placement.width, 2LL * screenWidth),
          placement.y + FloorDiv((2LL * y + 1) * placement.height, 2LL * screenHeight)};
}
