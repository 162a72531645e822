// Copies the display Surface (24-bit, bottom-up BGR rows) into a streaming texture's memory:
// top-down rows of 32-bit pixels 0xXXRRGGBB, the layout renderers take without conversion.
#pragma once

#include <cstdint>

#include "platform/surface.h"

void CopySurfaceToXrgb(const Surface& display, uint8_t* destination, int destinationPitch);
