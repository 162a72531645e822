// The SPB compressor: each colour plane in the decoder's boustrophedon order, every group of
// four values coded with the smallest bit width that holds its differences.
#pragma once

#include <string>

#include "platform/surface.h"

// `picture` is a 24-bit surface of at most 65535 × 65535 pixels.
std::string SpbEncode(const Surface& picture);
