// Flat archives: the stored-only archive layout that the engine reads itself when an `arc` line
// names the library "veskunarc.dll".
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Engine;

// The bytes of the entry (name normalised as for archive lookups); nothing when the archive is
// missing or truncated or holds no such entry.
std::optional<std::string> ReadFlatArchiveEntry(Engine& engine, std::string_view archiveName,
                                                std::string_view entryName);
// True when the archive holds the entry; nothing is read but the index.
bool FlatArchiveHasEntry(Engine& engine, std::string_view archiveName, std::string_view entryName);
