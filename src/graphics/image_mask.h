// Alpha-mask layouts: a picture whose mask comes from elsewhere (a ":m" mask file, a PNG's
// alpha channel) is rebuilt as the AlphaMask layout, each cell's colour beside its mask.
#pragma once

#include <vector>

#include "platform/surface.h"

// A 24-bit surface with, for each of `cellCount` cells of `picture`, the cell followed by the
// same area of `mask` (24-bit or 8-bit). Mask pixels beyond the mask's size stay black.
Surface CellsBesideMasks(const Surface& picture, const Surface& mask, int cellCount);

// A grey 24-bit mask from alpha values (top row first): 0 opaque, 255 transparent.
Surface MaskFromAlpha(int width, int height, const std::vector<uint8_t>& alpha);
