#include "script/command_table.h"

#include <array>
#include <cstdint>

namespace {

// An open-addressing table over all command names: the dispatcher looks up one word per
// command statement, so this lookup is on the interpreter's hottest path.
struct CommandIndex {
  static constexpr size_t kSlots = 4096;  // a power of two, well above the number of commands
  struct Slot {
    std::string_view name;
    const CommandRow* defineOnly = nullptr;
    const CommandRow* everywhere = nullptr;
  };
  std::array<Slot, kSlots> slots;

  static uint32_t Hash(std::string_view word) {
    uint32_t hash = 2166136261u;
    for (const char c : word) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
  }

  // The slot holding `word`, or the empty slot where it would go.
  const Slot& Find(std::string_view word) const {
    size_t i = Hash(word) & (kSlots - 1);
    while (!slots[i].name.empty() && slots[i].name != word) i = (i + 1) & (kSlots - 1);
    return slots[i];
  }

  void Add(const CommandRow& row) {
    Slot& slot = const_cast<Slot&>(Find(row.name));
    slot.name = row.name;
    const CommandRow*& entry = row.defineOnly ? slot.defineOnly : slot.everywhere;
    if (!entry) entry = &row;  // the first row listed wins
  }
};

const CommandIndex& Index() {
  static const CommandIndex index = [] {
    CommandIndex built;
    for (const CommandGroup& group : CommandGroups())
      for (const CommandRow& row : group.rows) built.Add(row);
    return built;
  }();
  return index;
}

}  // namespace

std::span<const CommandGroup> CommandGroups() {
  static const CommandGroup groups[] = {
      {"shell", ShellCommands()},     {"script", ScriptCommands()},
      {"text", TextCommands()},       {"graphics", GraphicsCommands()},
      {"archive", ArchiveCommands()}, {"sound", SoundCommands()},
      {"ui", UiCommands()},           {"save", SaveCommands()},
      {"plugin", PluginCommands()}};
  return groups;
}

const CommandRow* FindCommand(std::string_view word, bool defineMode) {
  if (word.empty()) return nullptr;
  const CommandIndex::Slot& slot = Index().Find(word);
  if (defineMode && slot.defineOnly) return slot.defineOnly;
  return slot.everywhere;
}
