// State of the graphics subsystem: the screen surfaces.
#pragma once

#include "graphics/surface.h"

struct GraphicsState {
  Surface display;  // what the window shows
};
