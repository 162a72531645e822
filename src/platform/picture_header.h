// The size a JPEG, PNG or GIF file claims, read from its header before any pixel is decoded,
// so that a picture too large to hold is refused without allocating it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class PictureFormat { Jpeg, Png, Gif };

struct PictureHeader {
  PictureFormat format;
  int64_t width = 0;
  int64_t height = 0;
};

// The format (by its signature) and the largest size the file claims: for a JPEG its frame
// header, for a PNG its image header, for a GIF the larger of its screen and every image in
// it. Nothing when the bytes are none of the three or the header cannot be read.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);
