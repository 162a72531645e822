#include "script/command_table.h"

#include <string>
#include <unordered_map>

namespace {

struct CommandIndex {
  std::unordered_map<std::string_view, const CommandRow*> defineOnly;
  std::unordered_map<std::string_view, const CommandRow*> everywhere;
};

const CommandIndex& Index() {
  static const CommandIndex index = [] {
    CommandIndex built;
    for (auto rows :
         {ShellCommands(), ScriptCommands(), TextCommands(), GraphicsCommands(), ArchiveCommands(),
          SoundCommands(), UiCommands(), SaveCommands(), PluginCommands()})
      for (const CommandRow& row : rows)
        (row.defineOnly ? built.defineOnly : built.everywhere).try_emplace(row.name, &row);
    return built;
  }();
  return index;
}

}  // namespace

const CommandRow* FindCommand(std::string_view word, bool defineMode) {
  const CommandIndex& index = Index();
  if (defineMode)
    if (auto it = index.defineOnly.find(word); it != index.defineOnly.end()) return it->second;
  if (auto it = index.everywhere.find(word); it != index.everywhere.end()) return it->second;
  return nullptr;
}
