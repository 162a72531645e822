/*
 * Finds and reads entries of flat archives, which have no prefix and store their bytes unpacked.
 * Both public functions go through FindFlatEntry, which uses the index cache of the archive
 * lookup; only ReadFlatArchiveEntry then opens the archive for the entry's data.
 */
#include "archive/flat_archive.h"

#include "archive/archive_lookup.h"
#include "platform/files.h"

namespace {

struct FlatEntry {
  std::string path;
  // Both pointers lead into the engine's index cache, so a FlatEntry is for immediate use, before
  // another index load can replace what they refer to.
  const ArchiveIndex* index;
  const ArchiveIndexEntry* entry;
};

std::optional<FlatEntry> FindFlatEntry(Engine& engine, std::string_view archiveName,
                                       std::string_view entryName) {
  std::optional<std::string> path = ResolveExisting(archiveName);
  if (!path) return std::nullopt;
  const ArchiveIndex* index = LoadArchiveIndex(engine, *path, IndexLayout::Flat, 0);
  if (!index) return std::nullopt;
  const ArchiveIndexEntry* entry = index->Find(NormaliseEntryName(entryName));
  if (!entry) return std::nullopt;
  return FlatEntry{std::move(*path), index, entry};
}

}  // namespace

std::optional<std::string> ReadFlatArchiveEntry(Engine& engine, std::string_view archiveName,
                                                std::string_view entryName) {
  const std::optional<FlatEntry> found = FindFlatEntry(engine, archiveName, entryName);
  if (!found) return std::nullopt;
  // Widened to 64 bits first so that the sum of two 32-bit values cannot wrap. A data base of 40
  // and an offset of 10 start the read at byte 50.
  return ReadFileRange(found->path, uint64_t{found->index->dataBase} + found->entry->offset,
                       found->entry->packedLength);
}

bool FlatArchiveHasEntry(Engine& engine, std::string_view archiveName, std::string_view entryName) {
  return FindFlatEntry(engine, archiveName, entryName).has_value();
}
