// Pictures decoded by the system's image library: JPEG, GIF and PNG, from bytes in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/surface.h"

struct DecodedPicture {
  Surface colour;              // 24-bit; fully transparent pixels are black
  std::vector<uint8_t> alpha;  // one byte per pixel, top row first; empty when fully opaque
};

// The picture, or nothing when the bytes cannot be decoded (broken or unknown format, or more
// than `maxPixels` pixels).
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int64_t maxPixels);
