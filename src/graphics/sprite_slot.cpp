#include "graphics/sprite_slot.h"

bool HasPicture(const SpriteSlot& slot) {
  return !slot.surface.pixels.empty();
}

int CellWidth(const SpriteSlot& slot) {
  return slot.cellCount > 0 ? slot.surface.width / slot.cellCount : slot.surface.width;
}

int VisibleWidth(const SpriteSlot& slot) {
  const int cellWidth = CellWidth(slot);
  return slot.transparencyMode == TransparencyMode::AlphaMask ? cellWidth / 2 : cellWidth;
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
  slot.surface = MakeSurface(width, height);
}
