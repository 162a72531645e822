// Writes a 24-bit surface as the bytes of a BMP file (its rows are already the DIB's).
#pragma once

#include <string>

#include "platform/surface.h"

// The BMP file of a 24-bit surface; empty for a surface of another depth.
std::string EncodeBmp24(const Surface& surface);
