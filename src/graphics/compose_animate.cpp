// AnimateSlots: the periodic advance of cell animations, one step per due slot and call.
#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/sprite_table.h"
#include "shell/engine.h"

namespace {

// Advances the slot's cell by one step when its time is up; true when the cell changed.
bool AdvanceCell(SpriteSlot& slot, uint32_t now) {
  const int count = slot.cellCount;
  if (count < 2) return false;
  int64_t due = slot.cellInterval;
  if (slot.cellInterval == kPerCellDurations) {
    if (slot.currentCell < 0 || slot.currentCell >= static_cast<int>(slot.cellDurations.size()))
      return false;
    due = slot.cellDurations[slot.currentCell];
  }
  if (int64_t{now - slot.animationStart} <= due) return false;
  int cell = slot.currentCell + slot.animationDirection;
  if (cell < 0 || cell >= count) {
    switch (slot.animationMode) {
      case 0:  // loop
        cell = 0;
        break;
      case 2:  // back and forth
        cell = slot.currentCell - slot.animationDirection;
        slot.animationDirection = -slot.animationDirection;
        break;
      default:  // stop on the last cell
        return false;
    }
  }
  slot.currentCell = cell;
  slot.animationStart = now;
  return true;
}

}  // namespace

void AnimateSlots(Engine& engine) {
  const uint32_t now = engine.platform.Ticks();
  SpriteTables& tables = engine.graphics.sprites;
  bool marked = false;
  for (int n = 0; n < kSpriteCount; ++n) {
    Sprite& sprite = tables.sprites[n];
    // Plug-in layers ("*n") run on the window timer instead.
    if (sprite.spec.empty() || !sprite.visible || sprite.spec.starts_with('*')) continue;
    if (AdvanceCell(sprite.slot, now)) {
      MarkSprite(engine, n);
      marked = true;
    }
  }
  for (int position = kLeft; position <= kRight; ++position) {
    StandingPicture& picture = tables.standing[position];
    if (picture.name.empty() || !AdvanceCell(picture.slot, now)) continue;
    MarkStanding(engine, position);
    marked = true;
  }
  if (marked) PresentDirty(engine, 1, 0, "");
}
