// The archive search: a requested name is looked up in "arc.vpk", "arc1.vpk" … "arc9.vpk" of
// the primary archive directory, then of the secondary one. The first matching entry wins; a
// missing archive number ends a directory; a truncated index ends the whole search. Parsed
// indexes are kept and reread only when an archive file's size or modification time changes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "archive/archive_index.h"

struct Engine;

struct ArchiveEntry {
  uint8_t type = kEntryStored;
  uint64_t offset = 0;  // data base + entry offset: from the end of the prefix
  uint32_t packedLength = 0;
  uint32_t unpackedLength = 0;
  std::string archivePath;  // the on-disk path of the archive holding the entry
  int prefixLength = 0;     // bytes before position 0 of that archive

  uint64_t FilePosition() const { return prefixLength + offset; }
};

// Searches whether or not the archive switch is set; callers test it.
std::optional<ArchiveEntry> FindArchiveEntry(Engine& engine, std::string_view name);

// The parsed index of the archive at an on-disk path, or null when the file cannot be read.
const ArchiveIndex* LoadArchiveIndex(Engine& engine, const std::string& path, IndexLayout layout,
                                     int prefixLength);

// `length` bytes at `position` of the file, fewer when the file ends first; nothing when the
// file cannot be opened.
std::optional<std::string> ReadFileRange(const std::string& path, uint64_t position,
                                         uint64_t length);
// Copies `length` bytes (fewer when the file ends first) from `in` to `out`; false when
// writing failed.
bool CopyFileBytes(std::FILE* in, uint64_t length, std::FILE* out);
