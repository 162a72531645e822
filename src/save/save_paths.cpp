// Paths of save files and persistent files.
#include "save/save_paths.h"

#include "kernel/engine.h"
#include "kernel/game_id.h"
#include "platform/os.h"
#include "save/save_state.h"

std::string GameFolderFile(const Engine& engine, std::string_view name) {
  const std::string& data = engine.save.dataFolder;
  // Without a data folder the bare name is relative to the working directory.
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

void ChooseDataFolder(Engine& engine) {
  engine.save.dataFolder.clear();
  if (IsWritableDirectory(".")) return;
  const std::string folder = DataDirectory() + "/" + GameId(CanonicalPath("."));
  // Set only once the folder exists, because a non-empty dataFolder redirects every path built
  // above.
  if (MakeDirectories(folder)) engine.save.dataFolder = folder;
}
