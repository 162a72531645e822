/*
 * Builds surfaces from 0xRRGGBB values and turns surfaces back into such values, so that a test
 * can compare whole pictures as lists or as text. Pixels of 24 bits are stored blue, green, red;
 * PixelAt undoes that order, and for 8-bit surfaces goes through the palette instead. Pixels reads
 * a surface through PixelAt row by row, and Hex prints such a list.
 */
#include "support/pictures.h"

#include <cstdio>

Surface Picture24(int width, const std::vector<uint32_t>& rgb) {
  // The division drops a last row that is not full: 7 values at width 3 give 2 rows. The width
  // must not be 0.
  const int height = static_cast<int>(rgb.size()) / width;
  Surface surface = MakeSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t value = rgb[y * width + x];
      uint8_t* p = surface.Row(y) + 3 * x;
      // Lowest byte first: 0x112233 is stored as 33 22 11.
      p[0] = value & 0xff;
      p[1] = (value >> 8) & 0xff;
      p[2] = (value >> 16) & 0xff;
    }
  return surface;
}

Surface Picture8(int width, const std::vector<uint8_t>& indices,
                 const std::vector<uint32_t>& palette) {
  const int height = static_cast<int>(indices.size()) / width;
  Surface surface = MakeSurface(width, height, 8);
  // With all 256 entries present, any index byte can be looked up; `palette` may hold at most 256
  // colours.
  surface.palette.resize(256);
  for (size_t i = 0; i < palette.size(); ++i)
    surface.palette[i] = {static_cast<uint8_t>(palette[i] & 0xff),
                          static_cast<uint8_t>((palette[i] >> 8) & 0xff),
                          static_cast<uint8_t>((palette[i] >> 16) & 0xff), 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.Row(y)[x] = indices[y * width + x];
  return surface;
}

Surface Filled(int width, int height, uint32_t rgb) {
  Surface surface = MakeSurface(width, height);
  FillSurface(surface, rgb);
  return surface;
}

SpriteSlot SlotOf(Surface surface, TransparencyMode mode, int alpha, int cellCount) {
  SpriteSlot slot;
  slot.surface = std::move(surface);
  slot.transparencyMode = mode;
  slot.alpha = alpha;
  slot.cellCount = cellCount;
  return slot;
}

uint32_t PixelAt(const Surface& surface, int x, int y) {
  if (surface.bitsPerPixel == 8) {
    const PaletteEntry& e = surface.palette[surface.Row(y)[x]];
    return e.red << 16 | e.green << 8 | e.blue;
  }
  const uint8_t* p = surface.Row(y) + 3 * x;
  return p[2] << 16 | p[1] << 8 | p[0];
}

std::vector<uint32_t> Pixels(const Surface& surface) {
  std::vector<uint32_t> all;
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x) all.push_back(PixelAt(surface, x, y));
  return all;
}

std::string Hex(const std::vector<uint32_t>& rgb) {
  std::string text;
  for (uint32_t value : rgb) {
    // Six digits, a space and the terminating null fill the 8 bytes exactly; the mask below keeps
    // a value from needing more digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%06x ", value & 0xffffff);
    text += buffer;
  }
  return text;
}

std::string ImageFixture(const std::string& name) {
  FILE* file = std::fopen((std::string(VESK_FIXTURES) + "/images/" + name).c_str(), "rb");
  std::string bytes;
  if (!file) return bytes;
  char buffer[4096];
  // fread gives 0 at the end of the file and on an error alike, so a failed read ends the loop
  // with the bytes so far.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}
