/*
 * Finds one entry through the index cache shared with the engine's archives and returns its bytes
 * undecoded.
 */
#include "archive/flat_archive.h"

#include "archive/archive_lookup.h"
#include "platform/files.h"

std::optional<std::string> ReadFlatArchiveEntry(Engine& engine, std::string_view archiveName,
                                                std::string_view entryName) {
  const std::optional<std::string> path = ResolveExisting(archiveName);
  if (!path) return std::nullopt;
  // The prefix is 0 whatever vp2 or vp3 have set, so positions count from the file's first byte.
  const ArchiveIndex* index = LoadArchiveIndex(engine, *path, IndexLayout::Flat, 0);
  if (!index) return std::nullopt;
  const ArchiveIndexEntry* entry = index->Find(NormaliseEntryName(entryName));
  if (!entry) return std::nullopt;
  return ReadFileRange(*path, uint64_t{index->dataBase} + entry->offset, entry->packedLength);
}
