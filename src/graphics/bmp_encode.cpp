// BMP writer: file header, info header, then the bottom-up padded rows as they are stored.
#include "graphics/bmp_encode.h"

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string EncodeBmp24(const Surface& surface) {
  if (surface.bitsPerPixel != 24 || surface.Empty()) return {};
  constexpr uint32_t kHeaders = 14 + 40;
  const uint32_t imageSize = static_cast<uint32_t>(surface.pixels.size());
  std::string out;
  out.reserve(kHeaders + imageSize);
  out += "BM";
  Put(out, kHeaders + imageSize, 4);
  Put(out, 0, 4);
  Put(out, kHeaders, 4);
  Put(out, 40, 4);
  Put(out, static_cast<uint32_t>(surface.width), 4);
  Put(out, static_cast<uint32_t>(surface.height), 4);
  Put(out, 1, 2);   // planes
  Put(out, 24, 2);  // bits per pixel
  Put(out, 0, 4);   // no compression
  Put(out, imageSize, 4);
  Put(out, 2835, 4);  // 72 dpi
  Put(out, 2835, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  out.append(reinterpret_cast<const char*>(surface.pixels.data()), surface.pixels.size());
  return out;
}
