// The slot menu of the system menu's load and save entries: one row per save slot with the time
// it was saved, in the menu mode of the selection routine.
#pragma once

#include <string>

struct Engine;

struct SlotChoice {
  int slot = -1;      // 1-based; -1: cancelled
  std::string label;  // Shift-JIS, as the confirmation names it
};

// Shows the save slots for saving or loading and returns the player's choice. In load mode an
// empty slot is refused (the menu's refused sound) and the menu stays.
SlotChoice ChooseSaveSlot(Engine& engine, bool saving);
