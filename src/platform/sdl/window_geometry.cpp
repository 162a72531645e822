/*
 * Fits the game screen into a window and converts positions both ways. PlaceScreen computes the
 * smooth fit and the largest whole scale, picks one and centres it; the two converters then work
 * from the placement it returned. Products are taken in long long before dividing, so large sizes
 * do not overflow int.
 */
#include "platform/sdl/window_geometry.h"

#include <algorithm>

namespace {

// Division rounding toward minus infinity, so that border positions left of or above the
// picture stay negative.
int FloorDiv(long long a, long long b) {
  long long q = a / b;
  // C++ division truncates toward zero: -1 / 2 gives 0, which would put a border position on pixel
  // 0; the step down makes it -1.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

namespace {

// Whole steps are taken when they fill at least this share (in tenths) of the smooth fit's width.
constexpr int kWholeStepsFillTenths = 8;

}  // namespace

ScreenPlacement PlaceScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight,
                            ScreenScaling scaling) {
  ScreenPlacement placement;
  if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return placement;
  // The largest size of the screen's aspect ratio that fits.
  int fitWidth = windowWidth, fitHeight = windowHeight;
  // Compares aspect ratios by cross-multiplying, without fractions. For 640x480 in 1280x800,
  // 614400 > 512000, so the height limits and the fit is 1066x800.
  if (static_cast<long long>(windowWidth) * screenHeight <=
      static_cast<long long>(windowHeight) * screenWidth)
    fitHeight = std::max(1, FloorDiv(1LL * screenHeight * windowWidth, screenWidth));
  else
    fitWidth = std::max(1, FloorDiv(1LL * screenWidth * windowHeight, screenHeight));
  const int scale = std::min(windowWidth / screenWidth, windowHeight / screenHeight);
  // In 1280x800 the scale is 1 and 6400 < 8 * 1066, so the screen is fitted; in 1920x1080 the
  // scale is 2 and 12800 >= 8 * 1440, so it is doubled.
  const bool wholeFills = 10LL * scale * screenWidth >= 1LL * kWholeStepsFillTenths * fitWidth;
  const bool whole = scale >= 1 && (scaling == ScreenScaling::WholeSteps ||
                                    (scaling == ScreenScaling::Automatic && wholeFills));
  if (whole) {
    placement.width = screenWidth * scale;
    placement.height = screenHeight * scale;
  } else {
    placement.width = fitWidth;
    placement.height = fitHeight;
  }
  // Tested on the final size, because a smooth fit can also land on an exact multiple.
  placement.wholeMultiple = placement.width % screenWidth == 0 &&
                            placement.height % screenHeight == 0 &&
                            placement.width / screenWidth == placement.height / screenHeight;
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
  // Doubling keeps the half-pixel centre in integers: at scale 2, pixel 0 of 640 gives 1 * 1280 /
  // 1280 = 1, which WindowToScreen turns back into 0.
  return {placement.x + FloorDiv((2LL * x + 1) * placement.width, 2LL * screenWidth),
          placement.y + FloorDiv((2LL * y + 1) * placement.height, 2LL * screenHeight)};
}
