// BlitSlot: draws a slot's current cell at a position, clipped, by its transparency mode and
// alpha. Each mode has its own pixel loop so the per-pixel rule is chosen once per drawing.
#include <algorithm>
#include <cstring>

#include "graphics/blend.h"
#include "graphics/blend_pixel.h"
#include "graphics/blend_rows.h"
#include "graphics/mask_runs.h"

namespace {

using namespace blend;

// The part of the cell that lands inside the clip rectangle.
struct Area {
  int sourceX = 0, sourceY = 0;  // top-left source pixel (row 0 = top)
  int x = 0, y = 0;              // top-left destination pixel
  int width = 0, height = 0;
};

// Calls op(raw, colour, destination) for every pixel of the area; the picture depth is a
// template argument so the per-pixel read has no branch.
template <int kBitsPerPixel, class Op>
void WalkPixels(const Surface& source, Surface& destination, const Area& area, Op op) {
  for (int row = 0; row < area.height; ++row) {
    const uint8_t* sourceRow = source.Row(area.sourceY + row);
    uint8_t* target = destination.Row(area.y + row) + 3 * area.x;
    for (int i = 0; i < area.width; ++i, target += 3) {
      const int sx = area.sourceX + i;
      if constexpr (kBitsPerPixel == 8) {
        op(sourceRow[sx], &source.palette[sourceRow[sx]].blue, target);
      } else {
        const uint8_t* p = sourceRow + 3 * sx;
        op(p[0] | p[1] << 8 | p[2] << 16, p, target);
      }
    }
  }
}

template <class Op>
void WalkArea(const Surface& source, Surface& destination, const Area& area, Op op) {
  if (source.bitsPerPixel == 8)
    WalkPixels<8>(source, destination, area, op);
  else
    WalkPixels<24>(source, destination, area, op);
}

// Every pixel of a 24-bit area drawn opaque: whole rows at once.
void CopyRows(const Surface& source, Surface& destination, const Area& area) {
  for (int row = 0; row < area.height; ++row)
    std::memcpy(destination.Row(area.y + row) + 3 * area.x,
                source.Row(area.sourceY + row) + 3 * area.sourceX, 3 * area.width);
}

void DrawKeyed(const Surface& source, Surface& destination, const Area& area, uint32_t key,
               int alpha) {
  if (alpha == kAlphaNotSet && key == kNoKey && source.bitsPerPixel == 24) {
    CopyRows(source, destination, area);
    return;
  }
  if (alpha == kAlphaNotSet) {
    WalkArea(source, destination, area, [key](uint32_t raw, const uint8_t* colour, uint8_t* dst) {
      if (raw == key) return;
      dst[0] = colour[0];
      dst[1] = colour[1];
      dst[2] = colour[2];
    });
    return;
  }
  WalkArea(source, destination, area,
           [key, alpha](uint32_t raw, const uint8_t* colour, uint8_t* dst) {
             if (raw == key) return;
             for (int c = 0; c < 3; ++c) dst[c] = mul(dst[c], 255 - alpha) + mul(colour[c], alpha);
           });
}

// The slot's runs for this key (kAlphaMaskRuns for its alpha mask), made when missing or no
// longer matching the picture.
const MaskRuns& RunsOf(SpriteSlot& slot, uint32_t key) {
  if (!MadeFrom(slot.maskRuns, slot.surface, slot.cellCount, key))
    slot.maskRuns = key == kAlphaMaskRuns ? MakeMaskRuns(slot.surface, slot.cellCount)
                                          : MakeKeyRuns(slot.surface, slot.cellCount, key);
  return slot.maskRuns;
}

void DrawThroughRuns(SpriteSlot& slot, Surface& destination, const Area& area, uint32_t key,
                     int alpha) {
  const int cell = std::max(slot.currentCell, 0);
  const MaskedArea masked{
      cell,  area.sourceX - cell * CellWidth(slot), area.sourceY, area.width, area.height, area.x,
      area.y};
  DrawThroughMaskRuns(RunsOf(slot, key), slot.surface, masked, destination, alpha);
}

// Text sprites add their colour row by row with the mask half of the cell beside it.
void AddText(const SpriteSlot& slot, Surface& destination, const Area& area, int alpha) {
  const Surface& source = slot.surface;
  const int maskOffset = 3 * (CellWidth(slot) / 2);
  for (int row = area.height - 1; row >= 0; --row) {
    const uint8_t* colour = source.Row(area.sourceY + row) + 3 * area.sourceX;
    uint8_t* target = destination.Row(area.y + row) + 3 * area.x;
    AddTextRow(target, colour, colour + maskOffset, area.width, alpha);
  }
}

}  // namespace

void BlitSlot(SpriteSlot& slot, Surface& destination, const std::optional<ClipRect>& clip, int x,
              int y, int screenWidth, int screenHeight) {
  if (destination.bitsPerPixel != 24) return;
  ClipRect limit = clip.value_or(ClipRect{0, 0, destination.width - 1, destination.height - 1});
  if (slot.currentCell >= slot.cellCount) slot.currentCell = slot.cellCount - 1;
  limit.left = std::max(limit.left, 0);
  limit.top = std::max(limit.top, 0);
  limit.right = std::min({limit.right, screenWidth - 1, destination.width - 1});
  limit.bottom = std::min({limit.bottom, screenHeight - 1, destination.height - 1});

  const Surface& source = slot.surface;
  if (!Drawable(source) || slot.cellCount < 1) return;
  const bool masked = slot.transparencyMode == TransparencyMode::AlphaMask;
  if (masked && source.bitsPerPixel == 8) return;

  Area area{
      std::max(slot.currentCell, 0) * CellWidth(slot), 0, x, y, VisibleWidth(slot), source.height};
  if (area.x < limit.left) {
    area.sourceX += limit.left - area.x;
    area.width -= limit.left - area.x;
    area.x = limit.left;
  }
  if (area.y < limit.top) {
    area.sourceY += limit.top - area.y;
    area.height -= limit.top - area.y;
    area.y = limit.top;
  }
  area.width = std::min(area.width, limit.right - area.x + 1);
  area.height = std::min(area.height, limit.bottom - area.y + 1);
  if (area.width <= 0 || area.height <= 0) return;

  const int alpha = EffectiveAlpha(slot.alpha);
  if (masked) {
    if (slot.textFlag != 0)
      AddText(slot, destination, area, alpha);
    else
      DrawThroughRuns(slot, destination, area, kAlphaMaskRuns, alpha);
    return;
  }
  // KeyOf gives no key for mode Copy, so every pixel is drawn. Keyed 24-bit pictures are drawn
  // through the runs of their key.
  const uint32_t key = KeyOf(slot, 0, source.width - 1);
  if (key != kNoKey && source.bitsPerPixel == 24)
    DrawThroughRuns(slot, destination, area, key, alpha);
  else
    DrawKeyed(source, destination, area, key, alpha);
}
