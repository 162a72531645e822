// The slot menu of the system menu's load and save entries: one row per save slot with the time
// it was saved, in the menu mode of the selection routine, then the confirmation.
#pragma once

#include <string>

#include "ui/ui_hooks.h"

struct Engine;

struct SlotChoice {
  int slot = -1;      // 1-based; -1: cancelled
  std::string label;  // Shift-JIS, as the confirmation names it
};

// Shows the save slots for saving or loading and returns the player's choice. In load mode an
// empty slot is refused (the menu's refused sound) and the menu stays.
SlotChoice ChooseSaveSlot(Engine& engine, bool saving);
// The slot menu, then the confirmation (No shows the slot menu again), then the save or the load.
SlotMenuEnd SaveOrLoadFromMenu(Engine& engine, bool saving);
