// The name of a game's own folders outside the game folder: the save data folder and the kept
// answers about started programs are found by it.
#pragma once

#include <string>

// The folder's name and a hash of its canonical path, so two games never share one.
std::string GameId(const std::string& canonicalGameFolder);
