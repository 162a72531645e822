// Halftone stretching: a rectangle of a 24-bit picture resized onto a rectangle of another, each
// destination pixel the average of the source pixels it covers (the nearest one when enlarging).
#pragma once

#include "platform/screen_rect.h"
#include "platform/surface.h"

// Both rectangles must lie inside their surfaces and must not be empty; `from` and `to` may not
// be the same surface.
void StretchHalftone(const Surface& from, const ScreenRect& source, Surface& to,
                     const ScreenRect& target);
