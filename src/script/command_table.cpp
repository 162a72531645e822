/*
 * Builds a hash index over the command rows once, then answers word lookups from it. It stores
 * pointers to the rows, so these must outlive the table.
 */
#include "script/command_table.h"

#include <cstdint>

namespace {

uint32_t Hash(std::string_view word) {
  uint32_t hash = 2166136261u;
  // This is 32-bit FNV-1a; the unsigned product wraps by design.
  for (const char c : word) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

}  // namespace

CommandTable::CommandTable(std::span<const CommandGroup> groups) : groups_(groups) {
  for (const CommandGroup& group : groups)
    for (const CommandRow& row : group.rows) {
      Slot& slot = slots_[SlotOf(row.name)];
      slot.name = row.name;
      const CommandRow*& entry = row.defineOnly ? slot.defineOnly : slot.everywhere;
      if (!entry) entry = &row;  // the first row listed wins
    }
}

// The slot holding `word`, or the empty slot where it would go.
size_t CommandTable::SlotOf(std::string_view word) const {
  // Collisions move on to the next slot, wrapping at the end. The search for an unknown word ends
  // only at an empty slot, so the table must never fill up.
  size_t i = Hash(word) & (kSlots - 1);
  while (!slots_[i].name.empty() && slots_[i].name != word) i = (i + 1) & (kSlots - 1);
  return i;
}

const CommandRow* CommandTable::Find(std::string_view word, bool defineMode) const {
  if (word.empty()) return nullptr;
  const Slot& slot = slots_[SlotOf(word)];
  // In define mode a define-only row hides an ordinary one of the same name.
  if (defineMode && slot.defineOnly) return slot.defineOnly;
  return slot.everywhere;
}
