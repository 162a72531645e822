// Writing and reading whole archives for the authoring tool: the engine's archive layout (with
// an optional 1- or 2-byte prefix) and the flat layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive/archive_index.h"

struct PackedEntry {
  std::string name;  // Shift-JIS, lower case, "\" separators
  uint8_t type = kEntryStored;
  std::string data;  // as stored in the archive
  uint32_t unpackedLength = 0;
};

// The archive file; nothing (with the reason in `error`) when the entries do not fit the layout
// (more than 65535 entries, a name longer than 255 bytes, more than 4 GB of data).
std::optional<std::string> BuildArchive(const std::vector<PackedEntry>& entries, IndexLayout layout,
                                        int prefixLength, std::string& error);

struct LoadedArchive {
  std::string bytes;
  int prefixLength = 0;
  IndexLayout layout = IndexLayout::Compressed;
  ArchiveIndex index;
};

// Reads an archive whose index is complete and whose entries all lie inside the file. With
// `prefixLength` negative the prefix (0 to 3 bytes) is found by trying each.
std::optional<LoadedArchive> LoadArchive(std::string bytes, IndexLayout layout, int prefixLength);

// An entry's file content: stored bytes, LZSS decoded, SPB as a BMP file; nothing for an
// unknown type or a broken picture.
std::optional<std::string> EntryContent(const LoadedArchive& archive,
                                        const ArchiveIndexEntry& entry);
