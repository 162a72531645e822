// Effect libraries (effect type 99): a plug-in library performs the whole transition itself.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_rect.h"

struct Engine;

// The library's `Effect` procedure: window, display and scene drawing contexts (none on this
// platform), the display and scene pixel bytes, the rectangle (left, top, right, bottom), the
// argument text and the duration in ms.
using EffectProcedure = void (*)(void* window, void* displayContext, void* sceneContext,
                                 uint8_t* displayPixels, uint8_t* scenePixels, int32_t* rect,
                                 const char* argument, int32_t durationMs);

// Runs the library named by `text` ("library/argument") over the rectangle of the scene.
void RunEffectLibrary(Engine& engine, int durationMs, std::string_view text, ScreenRect rect);
