// The launcher: the window shown when Vesk starts without a game. It lists the games played
// before and offers a folder browser; choosing a game folder ends it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LauncherGame {
  std::string folder;
  std::string title;  // UTF-8
};

// The chosen folder; nothing when the launcher was closed (or a stop signal came).
// `holdsScript` tells the folders that can be played; the browser starts in `startFolder`.
std::optional<std::string> RunLauncher(const std::vector<LauncherGame>& games,
                                       const std::string& startFolder,
                                       const std::function<bool(const std::string&)>& holdsScript);
