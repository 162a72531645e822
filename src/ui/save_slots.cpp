/*
 * Looks up every slot's file time once, builds the menu rows from it, then repeats the menu until
 * the player cancels, the wait is interrupted or a usable slot is picked. Labels and saved flags
 * share one index: row 0 is slot 1.
 */
#include "ui/save_slots.h"

#include <vector>

#include "platform/files.h"
#include "save/save_paths.h"
#include "save/slot_label.h"
#include "shell/engine.h"
#include "shell/wait_loop.h"
#include "sound/sound_link.h"
#include "ui/choose_item.h"

SlotChoice ChooseSaveSlot(Engine& engine, bool saving) {
  const int count = std::max(engine.save.slotCount, 0);
  std::vector<std::string> labels;
  std::vector<bool> saved;
  for (int slot = 1; slot <= count; ++slot) {
    const auto savedAt = FileModificationTime(SlotFile(engine, slot, ".dat"));
    labels.push_back(SlotMenuLabel(engine, slot, savedAt));
    saved.push_back(savedAt.has_value());
  }
  for (;;) {
    const int chosen = ChooseMenuItem(engine, labels);
    // Tested before the index is used, because a negative choice must not reach saved[].
    if (chosen < 0 || WaitInterrupted(engine)) return {};
    if (saving || saved[static_cast<size_t>(chosen)])
      return {chosen + 1, ChosenSlotLabel(engine, chosen + 1)};
    const std::string& refused = engine.ui.game.menuSounds.refused;
    if (!refused.empty()) PlayClickSound(engine, refused);
  }
}
