// The archive index: the table of entry names, compression types, positions and lengths at the
// start of an archive ("arc.vpk" … "arc9.vpk"), and the simpler flat layout that has neither
// compression types nor unpacked lengths. All numbers are big-endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ByteReader;

enum class IndexLayout {
  Compressed,  // name, type, offset, packed length, unpacked length
  Flat,        // name, offset, length (stored)
};

inline constexpr size_t kMaxEntryName = 255;

enum EntryType : uint8_t {
  kEntryStored = 0,
  kEntrySpb = 1,
  kEntryLzss = 2,
};

struct ArchiveIndexEntry {
  std::string name;  // as stored: lower case, "\" separators, Shift-JIS
  uint8_t type = kEntryStored;
  uint32_t offset = 0;  // from the data base
  uint32_t packedLength = 0;
  uint32_t unpackedLength = 0;
};

struct ArchiveIndex {
  uint32_t dataBase = 0;
  std::vector<ArchiveIndexEntry> entries;
  // The first entry of each name: the first match wins.
  std::unordered_map<std::string, uint32_t> firstByName;
  // The index ended before its last entry (end of file, or a name without NUL within 255
  // bytes). The entries read before that point are still found; a name not among them ends the
  // whole archive search.
  bool truncated = false;

  const ArchiveIndexEntry* Find(std::string_view name) const;
};

// Reads the index at the reader's position (just after the archive prefix).
ArchiveIndex ParseArchiveIndex(ByteReader& in, IndexLayout layout);

// The form of a requested name that is compared with stored names: every "/" becomes "\" and
// every byte "A"-"Z" is lowered, byte by byte (Shift-JIS trail bytes included, as the stored
// names were made the same way).
std::string NormaliseEntryName(std::string_view name);
