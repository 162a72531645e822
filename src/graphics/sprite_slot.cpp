/*
 * Measures, resets and fills picture slots. Widths follow from the surface, the cell count and the
 * transparency mode, so they are right only once all three are set.
 */
#include "graphics/sprite_slot.h"

#include <algorithm>
#include <utility>

bool HasPicture(const SpriteSlot& slot) {
  return !slot.surface.pixels.empty();
}

int CellWidth(const SpriteSlot& slot) {
  return slot.cellCount > 0 ? slot.surface.width / slot.cellCount : slot.surface.width;
}

int VisibleWidth(const SpriteSlot& slot) {
  const int cellWidth = CellWidth(slot);
  // A 400 pixel picture of 2 cells has cells of 200, of which 100 are drawn in mode AlphaMask.
  return slot.transparencyMode == TransparencyMode::AlphaMask ? cellWidth / 2 : cellWidth;
}

void PixelsChanged(SpriteSlot& slot) {
  slot.maskRuns = {};
}

void ReleaseSlot(SpriteSlot& slot) {
  SpriteSlot reset;
  reset.keyRed = slot.keyRed;
  reset.keyGreen = slot.keyGreen;
  reset.keyBlue = slot.keyBlue;
  reset.keyIndex = slot.keyIndex;
  slot = std::move(reset);
}

void CreateSurface(SpriteSlot& slot, int width, int height) {
  Surface surface = std::move(slot.surface);  // its buffer serves again at the same size
  ReleaseSlot(slot);
  ResetSurface(surface, width, height);
  slot.surface = std::move(surface);
}

void PutMaskedCell(Surface& picture, int cell, const Surface& colour, const Surface& mask) {
  const int cw = colour.width;
  for (int y = 0; y < colour.height; ++y) {
    // Cells lie side by side, each 2 * cw pixels of 3 bytes: with cw 10, cell 2 starts at byte
    // 120.
    uint8_t* row = picture.Row(y) + 3 * 2 * cw * cell;
    std::copy_n(colour.Row(y), 3 * cw, row);
    std::copy_n(mask.Row(y), 3 * cw, row + 3 * cw);
  }
}
