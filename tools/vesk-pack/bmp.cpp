/*
 * Turns a 24-bit BMP file into a Surface and back. ReadBmp24 checks the little-endian header
 * fields and copies the rows; WriteBmp24 emits one fixed header form followed by the surface's
 * pixel memory. A file with a different header, such as a top-down one, can be read but is not
 * reproduced byte for byte.
 */
#include "bmp.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr int kMaxSide = 65535;

uint32_t U32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}

void PutU16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

}  // namespace

std::optional<Surface> ReadBmp24(std::string_view file) {
  if (file.size() < kFileHeader + kInfoHeader || file.substr(0, 2) != "BM") return std::nullopt;
  const uint32_t pixelsAt = U32(file, 10);
  const uint32_t infoSize = U32(file, 14);
  const int32_t width = static_cast<int32_t>(U32(file, 18));
  const int32_t rawHeight = static_cast<int32_t>(U32(file, 22));
  // Requires one plane, 24 bits per pixel and no compression. A longer info header is accepted, as
  // pixels are found through pixelsAt.
  if (infoSize < kInfoHeader || U16(file, 26) != 1 || U16(file, 28) != 24 || U32(file, 30) != 0)
    return std::nullopt;
  const bool topDown = rawHeight < 0;
  // Widened before negating, because the lowest 32-bit value has no positive counterpart.
  const int64_t height = topDown ? -int64_t{rawHeight} : rawHeight;
  if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide) return std::nullopt;
  Surface picture = MakeSurface(width, static_cast<int>(height), 24);
  if (pixelsAt > file.size() || file.size() - pixelsAt < picture.pixels.size()) return std::nullopt;
  for (int y = 0; y < picture.height; ++y) {
    // A positive height means the file's first row is the bottom one: with height 3, row 0 comes
    // from file row 2.
    const int fileRow = topDown ? y : picture.height - 1 - y;
    std::memcpy(picture.Row(y), file.data() + pixelsAt + size_t(fileRow) * picture.stride,
                size_t(picture.width) * 3);
  }
  return picture;
}

std::string WriteBmp24(const Surface& picture) {
  const uint32_t imageSize = static_cast<uint32_t>(picture.pixels.size());
  std::string out = "BM";
  // Total file size: 16 pixel bytes give 54 + 16 = 70.
  PutU32(out, static_cast<uint32_t>(kFileHeader + kInfoHeader) + imageSize);
  PutU32(out, 0);
  PutU32(out, kFileHeader + kInfoHeader);
  PutU32(out, kInfoHeader);
  PutU32(out, static_cast<uint32_t>(picture.width));
  PutU32(out, static_cast<uint32_t>(picture.height));
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);
  PutU32(out, imageSize);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  // Copied unchanged, so row order and padding are those of the surface's memory.
  out.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size());
  return out;
}
