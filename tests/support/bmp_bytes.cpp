/*
 * Assembles BMP files field by field, lowest byte first, without checking that the fields agree,
 * so a test can describe a faulty file too. Rows24 turns pixels into padded rows, Bmp24 puts them
 * in a layout, and BmpBytes adds the headers, deriving offset and size from the parts.
 */
#include "support/bmp_bytes.h"

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::string BmpBytes(const BmpLayout& layout) {
  std::string info;
  Put32(info, 40);
  Put32(info, static_cast<uint32_t>(layout.width));
  // The cast keeps a negative height as two's complement, which marks top-down rows: -2 becomes
  // 0xFFFFFFFE.
  Put32(info, static_cast<uint32_t>(layout.height));
  Put16(info, 1);
  Put16(info, static_cast<uint32_t>(layout.bits));
  Put32(info, layout.compression);
  Put32(info, static_cast<uint32_t>(layout.pixels.size()));
  Put32(info, 2835);
  Put32(info, 2835);
  Put32(info, layout.colorsUsed);
  Put32(info, 0);
  std::string palette;
  for (uint32_t rgb : layout.palette) Put32(palette, rgb & 0xffffff);
  // 14 is the length of the file header written below. Without palette or masks the pixels start
  // at 14 + 40 = 54.
  const size_t offset = 14 + info.size() + layout.beforePalette.size() + palette.size();
  std::string file = "BM";
  Put32(file, static_cast<uint32_t>(offset + layout.pixels.size()));
  Put32(file, 0);
  Put32(file, static_cast<uint32_t>(offset));
  return file + info + layout.beforePalette + palette + layout.pixels;
}

std::string Rows24(int width, const std::vector<uint32_t>& topDownRgb, bool bottomUp) {
  // Needs a width above zero; pixels that do not fill a last row are dropped.
  const int height = static_cast<int>(topDownRgb.size()) / width;
  std::string out;
  for (int i = 0; i < height; ++i) {
    const int y = bottomUp ? height - 1 - i : i;
    // Rows are padded to a multiple of four bytes: three pixels take 9, stored as 12.
    std::string row;
    for (int x = 0; x < width; ++x) {
      const uint32_t v = topDownRgb[y * width + x];
      row += static_cast<char>(v & 0xff);
      row += static_cast<char>((v >> 8) & 0xff);
      row += static_cast<char>((v >> 16) & 0xff);
    }
    while (row.size() % 4) row += '\0';
    out += row;
  }
  return out;
}

std::string Bmp24(int width, const std::vector<uint32_t>& topDownRgb) {
  BmpLayout layout;
  layout.width = width;
  layout.height = static_cast<int>(topDownRgb.size()) / width;
  layout.pixels = Rows24(width, topDownRgb);
  return BmpBytes(layout);
}
