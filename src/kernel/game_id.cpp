/*
 * Joins the path's last component and a 64-bit hash of the whole path, so equally named folders in
 * different places stay apart.
 */
#include "kernel/game_id.h"

#include <cstdint>
#include <cstdio>

std::string GameId(const std::string& canonicalGameFolder) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : canonicalGameFolder) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  // Without a slash, npos + 1 wraps to 0 and the whole string is taken.
  std::string name = canonicalGameFolder.substr(canonicalGameFolder.find_last_of('/') + 1);
  for (char& c : name)
    if (c == '.' || static_cast<uint8_t>(c) < 0x20) c = '_';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return (name.empty() ? "game" : name) + "-" + hex;
}
