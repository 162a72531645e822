/*
 * Builds a complete BMP file in memory as one string, appending each part in file order: the 54
 * header bytes, the palette, then the pixel rows. All sizes are worked out first, because the
 * header states the file size and the pixel offset before that data is written. An 8-bit surface
 * gets 256 palette entries, and any other depth gets none.
 */
#include "graphics/bmp_encode.h"

#include <algorithm>
#include <cstdint>

#include "platform/little_endian.h"

std::string EncodeBmp(const Surface& surface) {
  const bool paletted = surface.bitsPerPixel == 8;
  const uint32_t paletteEntries = paletted ? 256 : 0;
  const uint32_t paletteBytes = 4 * paletteEntries;
  // Rows are rounded up to 4 bytes: a 24-bit row of 5 pixels takes 16.
  const uint32_t rowBytes = (surface.bitsPerPixel * surface.width + 31) / 32 * 4;
  const uint32_t pixelBytes = rowBytes * surface.height;
  std::string out;
  out.reserve(54 + paletteBytes + pixelBytes);
  out += "BM";
  AppendLittleEndian32(out, 54 + paletteBytes + pixelBytes);
  AppendLittleEndian32(out, 0);
  AppendLittleEndian32(out, 54 + paletteBytes);
  AppendLittleEndian32(out, 40);
  AppendLittleEndian32(out, static_cast<uint32_t>(surface.width));
  AppendLittleEndian32(out, static_cast<uint32_t>(surface.height));
  AppendLittleEndian16(out, 1);
  AppendLittleEndian16(out, static_cast<uint32_t>(surface.bitsPerPixel));
  AppendLittleEndian32(out, 0);               // compression
  AppendLittleEndian32(out, 0);               // image size
  AppendLittleEndian32(out, 0);               // horizontal resolution
  AppendLittleEndian32(out, 0);               // vertical resolution
  AppendLittleEndian32(out, paletteEntries);  // colours used
  AppendLittleEndian32(out, 0);               // important colours
  for (uint32_t i = 0; i < paletteEntries; ++i) {
    // Palettes shorter than 256 are filled with default entries, so the pixel offset of 1078
    // holds.
    const PaletteEntry entry = i < surface.palette.size() ? surface.palette[i] : PaletteEntry{};
    out.push_back(static_cast<char>(entry.blue));
    out.push_back(static_cast<char>(entry.green));
    out.push_back(static_cast<char>(entry.red));
    out.push_back(0);
  }
  // The surface keeps its rows bottom-up with the same padding, so its bytes are the pixel data.
  const size_t stored = std::min<size_t>(pixelBytes, surface.pixels.size());
  out.append(reinterpret_cast<const char*>(surface.pixels.data()), stored);
  // Pads with zeros when the surface holds fewer bytes than the header promises.
  out.resize(54 + paletteBytes + pixelBytes, 0);
  return out;
}
