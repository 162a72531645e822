// AnimateSlots: the periodic advance of cell animations, one step per due slot and call, and
// the time the next step falls due.
#include <optional>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"

namespace {

// How long the slot's current cell stays, in ms; nothing when it does not animate.
std::optional<int64_t> CellTime(const SpriteSlot& slot) {
  if (slot.cellCount < 2) return std::nullopt;
  if (slot.cellInterval != kPerCellDurations) return slot.cellInterval;
  if (slot.currentCell < 0 || slot.currentCell >= static_cast<int>(slot.cellDurations.size()))
    return std::nullopt;
  return slot.cellDurations[slot.currentCell];
}

// Whether the next step leaves the cell where it is (stopped on the last cell).
bool StaysOnLastCell(const SpriteSlot& slot) {
  const int cell = slot.currentCell + slot.animationDirection;
  return (cell < 0 || cell >= slot.cellCount) && slot.animationMode != 0 && slot.animationMode != 2;
}

// Shown sprites step their cells on the wait passes; plug-in layers ("*n") run on the window
// timer instead.
bool AnimatesOnPasses(const Sprite& sprite) {
  return !sprite.spec.empty() && sprite.visible && !sprite.spec.starts_with('*');
}

// Advances the slot's cell by one step when its time is up; true when the cell changed.
bool AdvanceCell(SpriteSlot& slot, uint32_t now) {
  const int count = slot.cellCount;
  const std::optional<int64_t> due = CellTime(slot);
  if (!due || int64_t{now - slot.animationStart} <= *due) return false;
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
  SpriteTables& tables = engine.graphics.run.sprites;
  bool marked = false;
  for (int n = 0; n < kSpriteCount; ++n) {
    Sprite& sprite = tables.sprites[n];
    if (!AnimatesOnPasses(sprite)) continue;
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
  if (marked) PresentNow(engine);
}

std::optional<uint32_t> NextCellChange(const Engine& engine, uint32_t now) {
  std::optional<uint32_t> next;
  auto consider = [&](const SpriteSlot& slot) {
    const std::optional<int64_t> time = CellTime(slot);
    if (!time || StaysOnLastCell(slot)) return;
    // The step comes on the first pass after the cell's time has passed.
    const uint32_t at =
        slot.animationStart + static_cast<uint32_t>(std::max<int64_t>(*time, 0)) + 1;
    if (!next || static_cast<int32_t>(at - now) < static_cast<int32_t>(*next - now)) next = at;
  };
  const SpriteTables& tables = engine.graphics.run.sprites;
  for (const Sprite& sprite : tables.sprites)
    if (AnimatesOnPasses(sprite)) consider(sprite.slot);
  for (int position = kLeft; position <= kRight; ++position)
    if (!tables.standing[position].name.empty()) consider(tables.standing[position].slot);
  return next;
}
