// The games played before, for the launcher: "games.ini" in the user's configuration folder,
// one section per game, most recent first:
//
//   [game]
//   folder=/home/me/games/story
//   title=A Story
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KnownGame {
  std::string folder;  // absolute path
  std::string title;   // UTF-8
};

inline constexpr size_t kKnownGamesKept = 20;

// The games in the text, in order; sections without a folder and repeated folders are dropped.
std::vector<KnownGame> ParseGameList(std::string_view text);
std::string FormatGameList(const std::vector<KnownGame>& games);
// The list with `game` first (replacing its earlier entry), at most kKnownGamesKept long.
std::vector<KnownGame> WithGameFirst(std::vector<KnownGame> games, const KnownGame& game);

// $XDG_CONFIG_HOME/vesk/games.ini
std::string GameListFile();
std::vector<KnownGame> ReadGameList(const std::string& file);
// Writes the list through a file renamed into place; false when it could not be written.
bool WriteGameList(const std::string& file, const std::vector<KnownGame>& games);
