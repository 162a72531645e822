// Where the files that outlive a run are: the save directory (or the game folder), or, when
// the game folder cannot be written, a folder of the game's own under the user's data folder.
#pragma once

#include <string>
#include <string_view>

struct Engine;

// A file of the save directory: "dir\name", else "name"; inside the data folder when one is in
// use.
std::string SaveDirectoryFile(const Engine& engine, std::string_view name);
// A file of the game folder itself (envdata), or of the data folder when one is in use.
std::string GameFolderFile(const Engine& engine, std::string_view name);
// "save%d.dat" or "save%d.ss" of the slot.
std::string SlotFile(const Engine& engine, int slot, std::string_view extension);

// At game start: when the working directory (the game folder) cannot be written, use
// $XDG_DATA_HOME/vesk/<game id>/ (created) for every file of this subsystem.
void ChooseDataFolder(Engine& engine);
