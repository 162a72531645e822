// Paths of save files and persistent files.
#include "save/save_paths.h"

#include <cstdio>

#include "kernel/engine.h"
#include "platform/os.h"
#include "save/save_state.h"

std::string GameFolderFile(const Engine& engine, std::string_view name) {
  const std::string& data = engine.save.dataFolder;
  return data.empty() ? std::string(name) : data + "/" + std::string(name);
}

std::string SaveDirectoryFile(const Engine& engine, std::string_view name) {
  const std::string& dir = engine.save.saveDirectory;
  // The data folder holds the game's files side by side, whatever the save directory.
  if (dir.empty() || !engine.save.dataFolder.empty()) return GameFolderFile(engine, name);
  return dir + "\\" + std::string(name);
}

std::string SlotFile(const Engine& engine, int slot, std::string_view extension) {
  return SaveDirectoryFile(engine, "save" + std::to_string(slot) + std::string(extension));
}

std::string GameId(const std::string& canonicalGameFolder) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : canonicalGameFolder) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  std::string name = canonicalGameFolder.substr(canonicalGameFolder.find_last_of('/') + 1);
  for (char& c : name)
    if (c == '.' || static_cast<uint8_t>(c) < 0x20) c = '_';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return (name.empty() ? "game" : name) + "-" + hex;
}

void ChooseDataFolder(Engine& engine) {
  engine.save.dataFolder.clear();
  if (IsWritableDirectory(".")) return;
  const std::string folder = DataDirectory() + "/" + GameId(CanonicalPath("."));
  if (MakeDirectories(folder)) engine.save.dataFolder = folder;
}
