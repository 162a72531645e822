// The BMP files the engine writes (picture utilities, save thumbnails): a file header, the
// 40-byte information header, the palette of 8-bit pictures and the rows bottom-up.
#pragma once

#include <string>

#include "platform/surface.h"

// The whole file of a 24-bit or 8-bit surface.
std::string EncodeBmp(const Surface& surface);
