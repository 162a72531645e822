// Pictures decoded by the system's image library: JPEG, GIF and PNG, from bytes in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_header.h"
#include "platform/surface.h"

struct DecodedPicture {
  Surface colour;              // 24-bit; fully transparent pixels are black
  std::vector<uint8_t> alpha;  // one byte per pixel, top row first; empty when fully opaque
};

// Sides the decoders are trusted with.
inline constexpr int64_t kMaxDecodedSide = 32767;

// The picture, or nothing when the bytes cannot be decoded (broken or unknown format, or a
// claimed size above the bounds, which is refused before any pixel is decoded); `failure`,
// when given, then holds the reason (the image library's own message for a broken picture).
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int64_t maxPixels,
                                            std::string* failure = nullptr);
