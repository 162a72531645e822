// State of the archive subsystem: where archives are looked for, the unarchiver plug-in list,
// the file-log switch and the parsed indexes kept between lookups.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "archive/archive_index.h"

inline constexpr int kArchivePluginCapacity = 50;

// A parsed index with the file state it was read from; reparsed when the file changes.
struct CachedIndex {
  int64_t size = -1;
  int64_t modified = 0;
  int prefixLength = 0;
  IndexLayout layout = IndexLayout::Compressed;
  ArchiveIndex index;
};

// What the *define block sets for the whole game; a new game lifetime starts from these.
struct ArchiveGameSettings {
  // `arc` lines: archive file name, "|", library path, lower-cased.
  std::vector<std::string> pluginList;
};

struct ArchiveState {
  ArchiveGameSettings game;     // lasts a game
  bool enabled = false;         // vpk, vp2, vp3: consult the engine's own archives
  bool prefixOneByte = false;   // vp2
  bool prefixTwoBytes = false;  // vp3
  std::string primaryDir;       // vpkdir; empty = the current directory
  std::string secondaryDir;     // addvpkdir; empty = none
  bool fileLog = false;         // filelog: the image loader records the names it shows
  // Parsed indexes by on-disk archive path.
  std::unordered_map<std::string, CachedIndex> indexCache;
};

// 0 to 3 bytes that every archive starts with and that all positions skip.
inline int ArchivePrefixLength(const ArchiveState& archive) {
  return (archive.prefixOneByte ? 1 : 0) + (archive.prefixTwoBytes ? 2 : 0);
}
