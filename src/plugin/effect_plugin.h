// Effect libraries (effect type 99): the library's `Effect` performs a whole transition.
#pragma once

#include <string_view>

#include "platform/screen_rect.h"

struct Engine;

// Runs the effect of the library named by `text` ("library/argument") from the display to the
// scene over the rectangle; false when the library does not load or has no `Effect`.
bool RunEffectPlugin(Engine& engine, std::string_view text, const ScreenRect& rect, int durationMs);
