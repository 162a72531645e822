// State of the graphics subsystem: the screen surfaces and the picture-loading settings.
#pragma once

#include "graphics/image_settings.h"
#include "graphics/surface.h"

struct GraphicsState {
  Surface display;  // what the window shows
  ImageLoadSettings imageLoad;
};
