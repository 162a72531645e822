/*
 * Converts the launcher's list of played games between text and memory, and keeps it ordered and
 * short. Reading collects one entry per section and passes it through Keep, which filters it;
 * writing formats the whole list and replaces the file. Nothing is held between calls, so an
 * update means reading the list, passing it through WithGameFirst and writing the result back.
 */
#include "app/game_list.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "platform/os.h"

namespace {

constexpr std::string_view kSection = "[game]";

// Carriage returns are cut only at the end, so a file with CRLF line ends parses the same. The
// result points into the caller's text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Folders and titles are kept on one line each.
std::string OneLine(const std::string& text) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  return line;
}

// The first entry for a folder wins, which in a list ordered by recency is the latest one.
void Keep(std::vector<KnownGame>& games, KnownGame game) {
  if (game.folder.empty()) return;
  for (const KnownGame& kept : games)
    if (kept.folder == game.folder) return;
  games.push_back(std::move(game));
}

}  // namespace

std::vector<KnownGame> ParseGameList(std::string_view text) {
  std::vector<KnownGame> games;
  KnownGame current;
  bool inSection = false;
  while (!text.empty()) {
    // Without a final newline, find gives npos and end becomes the text's size: for "ab", end is 2
    // and min(3, 2) removes both characters, which ends the loop.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line == kSection) {
      // A section is complete only when the next header or the end of the text is reached, hence
      // the second Keep after the loop.
      if (inSection) Keep(games, std::move(current));
      current = {};
      inSection = true;
      continue;
    }
    // Splits at the first equals sign, so "title=A=B" gives the title "A=B".
    const size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    // Read as it will be written back, so that a list read and written again is the same list.
    if (key == "folder") current.folder = OneLine(std::string(value));
    if (key == "title") current.title = OneLine(std::string(value));
  }
  if (inSection) Keep(games, std::move(current));
  return games;
}

std::string FormatGameList(const std::vector<KnownGame>& games) {
  std::string text;
  for (const KnownGame& game : games)
    text += std::string(kSection) + "\nfolder=" + OneLine(game.folder) +
            "\ntitle=" + OneLine(game.title) + "\n\n";
  return text;
}

std::vector<KnownGame> WithGameFirst(std::vector<KnownGame> games, const KnownGame& game) {
  // Erasing before inserting leaves one entry per folder, with the new title. With 20 other games
  // kept, the insert makes 21 and the resize drops the last, the oldest.
  std::erase_if(games, [&](const KnownGame& kept) { return kept.folder == game.folder; });
  games.insert(games.begin(), game);
  if (games.size() > kKnownGamesKept) games.resize(kKnownGamesKept);
  return games;
}

std::string GameListFile() {
  return ConfigDirectory() + "/games.ini";
}

std::vector<KnownGame> ReadGameList(const std::string& file) {
  const std::optional<std::string> text = ReadFileAt(file);
  return text ? ParseGameList(*text) : std::vector<KnownGame>{};
}

bool WriteGameList(const std::string& file, const std::vector<KnownGame>& games) {
  const size_t slash = file.find_last_of('/');
  // For a file directly under the root the slash is at 0 and there is no folder to make.
  if (slash != std::string::npos && slash > 0) MakeDirectories(file.substr(0, slash));
  return WriteFileAtomicallyAt(file, FormatGameList(games));
}
