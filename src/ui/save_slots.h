// What the system menu's load and save entries need of saving: the slot menu, and saving or
// loading the chosen slot.
#pragma once

#include <string>

struct Engine;

struct SlotChoice {
  int slot = -1;      // -1: cancelled
  std::string label;  // Shift-JIS, as the confirmation names it
};

// Shows the save slots for saving or loading and returns the player's choice.
SlotChoice ChooseSaveSlot(Engine& engine, bool saving);
void SaveToSlot(Engine& engine, int slot);
void LoadFromSlot(Engine& engine, int slot);
