// Until the slot menu and the save files are in, the slot menu is cancelled at once, so the
// load and save entries go back to the screen.
#include "ui/save_slots.h"

#include "shell/engine.h"

SlotChoice ChooseSaveSlot(Engine& engine, bool saving) {
  (void)engine;
  (void)saving;
  return {};
}

void SaveToSlot(Engine& engine, int slot) {
  (void)engine;
  (void)slot;
}

void LoadFromSlot(Engine& engine, int slot) {
  (void)engine;
  (void)slot;
}
