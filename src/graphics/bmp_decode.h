// BMP pictures decoded by the engine itself: 1, 4, 8, 16, 24 and 32 bits per pixel, RLE8 and
// RLE4, bit-field masks, bottom-up and top-down rows. Palette pictures (1, 4, 8 bits) become
// 8-bit surfaces with a 256-entry palette, the others 24-bit surfaces, the two kinds the
// drawing kernels draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

// Larger pictures are refused rather than allocated.
inline constexpr int kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// The picture, or nothing when the bytes are not a BMP this decoder reads (a header, size,
// palette or pixel block that does not fit the bytes); `failure`, when given, then says why.
std::optional<Surface> DecodeBmp(std::string_view bytes, std::string* failure = nullptr);
