#include "platform/picture_header.h"

#include <algorithm>

namespace {

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool Has(size_t offset, size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  uint8_t U8(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  uint32_t Be16(size_t offset) const { return uint32_t{U8(offset)} << 8 | U8(offset + 1); }
  uint32_t Le16(size_t offset) const { return U8(offset) | uint32_t{U8(offset + 1)} << 8; }
  uint32_t Be32(size_t offset) const { return Be16(offset) << 16 | Be16(offset + 2); }
  bool StartsWith(std::string_view signature) const { return bytes_.starts_with(signature); }

 private:
  std::string_view bytes_;
};

// The first frame header (SOF0-SOF15 but DHT, JPG and DAC), found by walking the marker
// segments from the start of the file. Anything but a marker where one must stand ends the
// walk unread, as does the scan data before a frame header.
std::optional<PictureHeader> JpegHeader(const Bytes& in) {
  size_t at = 2;
  for (;;) {
    if (!in.Has(at, 2) || in.U8(at) != 0xff) return std::nullopt;
    while (in.Has(at + 1, 1) && in.U8(at + 1) == 0xff) ++at;  // fill bytes
    if (!in.Has(at + 1, 1)) return std::nullopt;
    const uint8_t marker = in.U8(at + 1);
    at += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
    if (marker == 0xd8 || marker == 0xd9 || marker == 0xda || marker == 0) return std::nullopt;
    if (!in.Has(at, 2) || in.Be16(at) < 2) return std::nullopt;
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (!in.Has(at, 7)) return std::nullopt;
      return PictureHeader{PictureFormat::Jpeg, in.Be16(at + 5), in.Be16(at + 3)};
    }
    at += in.Be16(at);
  }
}

std::optional<PictureHeader> PngHeader(const Bytes& in) {
  if (!in.Has(8, 16) || in.Be32(8) != 13 || !in.Has(12, 4) || in.U8(12) != 'I' ||
      in.U8(13) != 'H' || in.U8(14) != 'D' || in.U8(15) != 'R')
    return std::nullopt;
  return PictureHeader{PictureFormat::Png, in.Be32(16), in.Be32(20)};
}

// Skips the data sub-blocks at `at`; the offset after the terminating empty block, or nothing.
std::optional<size_t> SkipSubBlocks(const Bytes& in, size_t at) {
  for (;;) {
    if (!in.Has(at, 1)) return std::nullopt;
    const uint8_t length = in.U8(at);
    at += 1 + length;
    if (length == 0) return at;
  }
}

size_t ColourTableBytes(uint8_t flags) {
  return (flags & 0x80) ? 3 * (size_t{2} << (flags & 7)) : 0;
}

// Every image of the file counts: the decoder may size its buffers by any of them.
std::optional<PictureHeader> GifHeader(const Bytes& in) {
  if (!in.Has(0, 13)) return std::nullopt;
  PictureHeader header{PictureFormat::Gif, in.Le16(6), in.Le16(8)};
  size_t at = 13 + ColourTableBytes(in.U8(10));
  for (;;) {
    if (!in.Has(at, 1)) return header;  // a cut file: the decoder stops there too
    const uint8_t block = in.U8(at);
    if (block == 0x3b) return header;
    if (block == 0x21) {
      if (!in.Has(at, 2)) return header;
      const std::optional<size_t> next = SkipSubBlocks(in, at + 2);
      if (!next) return header;
      at = *next;
    } else if (block == 0x2c) {
      if (!in.Has(at, 10)) return header;
      header.width = std::max<int64_t>(header.width, in.Le16(at + 1) + int64_t{in.Le16(at + 5)});
      header.height = std::max<int64_t>(header.height, in.Le16(at + 3) + int64_t{in.Le16(at + 7)});
      const std::optional<size_t> next =
          SkipSubBlocks(in, at + 10 + ColourTableBytes(in.U8(at + 9)) + 1);
      if (!next) return header;
      at = *next;
    } else {
      return std::nullopt;
    }
  }
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  const Bytes in(bytes);
  if (in.StartsWith("\xff\xd8")) return JpegHeader(in);
  if (in.StartsWith("\x89PNG\r\n\x1a\n")) return PngHeader(in);
  if (in.StartsWith("GIF87a") || in.StartsWith("GIF89a")) return GifHeader(in);
  return std::nullopt;
}
