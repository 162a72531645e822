// Uncompressed 24-bit BMP files, the pictures that can be packed as SPB entries and that SPB
// entries are extracted as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

// The picture of an uncompressed 24-bit BMP file; nothing for any other file.
std::optional<Surface> ReadBmp24(std::string_view file);
// The BMP file of a 24-bit surface: 54-byte header, bottom-up rows.
std::string WriteBmp24(const Surface& picture);
