// Effect libraries (effect type 99): a plug-in library performs the whole transition itself.
#pragma once

#include <string_view>

#include "platform/screen_rect.h"

struct Engine;

// Runs the library named by `text` ("library/argument") over the rectangle of the scene.
void RunEffectLibrary(Engine& engine, int durationMs, std::string_view text, ScreenRect rect);
