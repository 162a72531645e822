// Keeps the window's copy of the display Surface (24-bit, bottom-up BGR rows) as top-down rows
// of 32-bit pixels 0xffRRGGBB, the layout renderers take without conversion, and finds what a
// new picture changed in it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/screen_rect.h"
#include "platform/surface.h"

// Copies the display into `pixels` (width x height, rows of `width` pixels, holding the last
// copy) and returns the smallest rectangle that holds every pixel that changed; nothing when
// the picture is the same.
std::optional<ScreenRect> CopyChangedPixels(const Surface& display, uint32_t* pixels);
