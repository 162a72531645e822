// Where the game screen goes inside a window of any size, and back from window positions to
// game pixels. Pure arithmetic, so that the scaling rules can be checked without a display.
#pragma once

#include "platform/platform.h"

// The game screen's rectangle inside the window. `wholeMultiple` is true when the screen is
// shown at an integer scale (drawn with nearest-pixel sampling then).
struct ScreenPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool wholeMultiple = false;
};

// Centred, the rest of the window black border. By whole steps: the largest whole multiple of
// the screen that fits the window. Fitted: the largest size of the same aspect ratio. The
// automatic choice takes whole steps when they fill most of what the fit would (a 640x480 game
// on a 1280x800 screen is fitted, on 1920x1080 doubled). Whole steps are fitted too when not
// even one fits.
ScreenPlacement PlaceScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight,
                            ScreenScaling scaling = ScreenScaling::Automatic);

// A position in window units (those of the placement) as a game pixel. Positions in the border
// give coordinates outside 0 .. size - 1, as a pointer outside the client area would.
PointerPosition WindowToScreen(int x, int y, const ScreenPlacement& placement, int screenWidth,
                               int screenHeight);

// A game pixel as a window position (the centre of the window pixels it covers), the inverse of
// WindowToScreen. Pixels outside the screen map into the border or beyond the window.
PointerPosition ScreenToWindow(int x, int y, const ScreenPlacement& placement, int screenWidth,
                               int screenHeight);
