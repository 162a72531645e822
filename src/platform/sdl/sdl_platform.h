// The SDL2 platform: a real window whose client area is the game screen, scaled to the window
// size, with SDL's event queue, keyboard state, message boxes and full-screen mode.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

// Nothing, with `error` set, when SDL cannot open a display.
std::unique_ptr<Platform> CreateSdlPlatform(std::string& error);
