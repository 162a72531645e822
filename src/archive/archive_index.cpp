/*
 * Parses an index in one pass and answers lookups from a hash map of positions in the entry
 * vector. Find compares bytes exactly and parsing keeps names as stored, so a requested name goes
 * through NormaliseEntryName first.
 */
#include "archive/archive_index.h"

#include "archive/byte_reader.h"

const ArchiveIndexEntry* ArchiveIndex::Find(std::string_view name) const {
  const auto it = firstByName.find(std::string(name));
  return it == firstByName.end() ? nullptr : &entries[it->second];
}

ArchiveIndex ParseArchiveIndex(ByteReader& in, IndexLayout layout) {
  ArchiveIndex index;
  uint16_t count;
  if (!in.U16(count) || !in.U32(index.dataBase)) {
    index.truncated = true;
    return index;
  }
  index.entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    ArchiveIndexEntry entry;
    bool ok = in.Name(entry.name, kMaxEntryName);
    if (layout == IndexLayout::Compressed) {
      ok = ok && in.U8(entry.type) && in.U32(entry.offset) && in.U32(entry.packedLength) &&
           in.U32(entry.unpackedLength);
    } else {
      ok = ok && in.U32(entry.offset) && in.U32(entry.packedLength);
      entry.unpackedLength = entry.packedLength;
    }
    if (!ok) {
      index.truncated = true;
      break;
    }
    // try_emplace leaves an existing key alone: a duplicate name is still added to entries, but
    // Find keeps returning the earlier one. The key must be copied here, before entry is moved
    // from.
    index.firstByName.try_emplace(entry.name, static_cast<uint32_t>(index.entries.size()));
    index.entries.push_back(std::move(entry));
  }
  return index;
}

std::string NormaliseEntryName(std::string_view name) {
  std::string normal(name);
  for (char& c : normal) {
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return normal;
}
