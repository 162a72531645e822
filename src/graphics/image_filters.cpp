#include "graphics/image_filters.h"

#include <algorithm>

#include "graphics/sprite_slot.h"
#include "kernel/error_box.h"

namespace {

// c * factor / 255, limited to 0-255 (a negative factor gives black).
uint8_t Scaled(uint8_t c, int factor) {
  return static_cast<uint8_t>(std::clamp<int64_t>(int64_t{c} * factor / 255, 0, 255));
}

// Applies the factors (blue, green, red) to the first cell's visible area.
void ScaleFirstCell(SpriteSlot& slot, const int (&factors)[3]) {
  Surface& surface = slot.surface;
  const int width = std::min(VisibleWidth(slot), surface.width);
  for (int y = 0; y < surface.height; ++y) {
    uint8_t* row = surface.Row(y);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) row[3 * x + c] = Scaled(row[3 * x + c], factors[c]);
  }
}

}  // namespace

void ApplyColourFilter(Engine& engine, SpriteSlot& slot, const ColourFilter& filter) {
  if (!HasPicture(slot)) return;
  PixelsChanged(slot);
  const bool paletted = slot.surface.bitsPerPixel == 8;
  if (filter.brightness) {
    const int v = *filter.brightness;
    // A palette picture's pixels are indices: its colours are dimmed in the palette instead.
    if (paletted) {
      for (PaletteEntry& e : slot.surface.palette) {
        e.blue = Scaled(e.blue, v);
        e.green = Scaled(e.green, v);
        e.red = Scaled(e.red, v);
      }
    } else {
      ScaleFirstCell(slot, {v, v, v});
    }
  }
  if (filter.rgb) {
    if (paletted) ErrorBox(engine, "エラー", "フルカラー画像以外ではフィルタはかけられません");
    ScaleFirstCell(slot, {filter.rgb->blue, filter.rgb->green, filter.rgb->red});
  }
}
