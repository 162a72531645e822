/*
 * Turns a requested name into the position of its bytes inside an archive, and offers the helpers
 * that read or copy such a byte range. FindArchiveEntry normalises the name once and passes it to
 * FindInDirectory for the primary directory, then for the secondary one. That walks the numbered
 * archives through LoadArchiveIndex, whose parsed indexes live in the engine's archive state and
 * are shared with the flat archives. An archive that disappears is treated as absent, while one
 * that exists but cannot be read stops with an error box.
 */
#include "archive/archive_lookup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "archive/archive_state.h"
#include "archive/byte_reader.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/files.h"

namespace {

constexpr int kArchivesPerDirectory = 10;

// Trailing separators are stripped before joining, so "data\" with number 1 gives "data\arc1.vpk";
// an empty directory gives the bare file name.
std::string ArchiveName(std::string dir, int number) {
  const std::string file = number == 0 ? "arc.vpk" : "arc" + std::to_string(number) + ".vpk";
  while (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  return dir.empty() ? file : dir + "\\" + file;
}

[[noreturn]] void UnreadableArchive(Engine& engine, const std::string& path, int error) {
  ErrorBox(engine, "ロードエラー", path + "を読み込めません: " + std::strerror(error));
}

// Searches one directory; sets `ended` when a truncated index ends the whole search.
std::optional<ArchiveEntry> FindInDirectory(Engine& engine, const std::string& dir,
                                            const std::string& normal, bool& ended) {
  const int prefix = ArchivePrefixLength(engine.archive);
  for (int number = 0; number < kArchivesPerDirectory; ++number) {
    const std::optional<std::string> path = ResolveExisting(ArchiveName(dir, number));
    if (!path) return std::nullopt;
    const ArchiveIndex* index = LoadArchiveIndex(engine, *path, IndexLayout::Compressed, prefix);
    if (!index) return std::nullopt;
    if (const ArchiveIndexEntry* entry = index->Find(normal)) {
      // The prefix is kept apart from the offset: with a data base of 100, an entry offset of 50
      // and a 2-byte prefix, offset is 150 and FilePosition() gives 152.
      return ArchiveEntry{entry->type,
                          uint64_t{index->dataBase} + entry->offset,
                          entry->packedLength,
                          entry->unpackedLength,
                          *path,
                          prefix};
    }
    if (index->truncated) {
      ended = true;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ArchiveEntry> FindArchiveEntry(Engine& engine, std::string_view name) {
  const std::string normal = NormaliseEntryName(name);
  bool ended = false;
  if (auto entry = FindInDirectory(engine, engine.archive.primaryDir, normal, ended)) return entry;
  if (ended || engine.archive.secondaryDir.empty()) return std::nullopt;
  return FindInDirectory(engine, engine.archive.secondaryDir, normal, ended);
}

// The returned pointer leads into the cache, so it holds only until the same path is reparsed or
// erased; use it before loading that path again.
const ArchiveIndex* LoadArchiveIndex(Engine& engine, const std::string& path, IndexLayout layout,
                                     int prefixLength) {
  const std::optional<FileStamp> stamp = FileStampAt(path);
  if (!stamp) return nullptr;
  // A new cache entry has size -1, which matches no real file and so forces a parse. Since the
  // path alone is the key, layout and prefix must be compared too.
  CachedIndex& cached = engine.archive.indexCache[path];
  if (cached.size == stamp->size && cached.modified == stamp->modifiedNs &&
      cached.prefixLength == prefixLength && cached.layout == layout)
    return &cached.index;
  // An archive that is there but cannot be read is reported with the system's reason, not
  // passed over as if its entries did not exist.
  FileStream file = OpenFileAt(path, FileMode::Read);
  if (!file) {
    const int error = errno;
    engine.archive.indexCache.erase(path);
    UnreadableArchive(engine, path, error);
  }
  std::fseek(file.get(), prefixLength, SEEK_SET);
  ByteReader reader(file.get());
  cached = CachedIndex{stamp->size, stamp->modifiedNs, prefixLength, layout,
                       ParseArchiveIndex(reader, layout)};
  const bool failed = std::ferror(file.get());
  // Saved before closing the file and erasing the cache entry, as either may change errno.
  const int error = errno;
  file.reset();
  if (failed) {
    // Without this, the partial index would match the file's stamp and be served by the next call.
    engine.archive.indexCache.erase(path);
    UnreadableArchive(engine, path, error);
  }
  return &cached.index;
}

std::optional<std::string> ReadFileRange(const std::string& path, uint64_t position,
                                         uint64_t length) {
  const std::optional<FileStamp> stamp = FileStampAt(path);
  const FileStream file = stamp ? OpenFileAt(path, FileMode::Read) : nullptr;
  if (!file) return std::nullopt;
  const uint64_t size = static_cast<uint64_t>(stamp->size);
  std::string bytes;
  // The length is cut to what the file holds before memory is reserved: 20 bytes at 90 of a
  // 100-byte file give 10. A start at or past the end gives an empty string, not nullopt.
  if (position < size) {
    bytes.resize(static_cast<size_t>(std::min(length, size - position)));
    if (std::fseek(file.get(), static_cast<long>(position), SEEK_SET) == 0)
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    else
      bytes.clear();
  }
  return bytes;
}

bool CopyFileBytes(std::FILE* in, uint64_t length, std::FILE* out) {
  std::vector<char> buffer(1 << 20);
  while (length > 0) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(length, buffer.size()));
    const size_t got = std::fread(buffer.data(), 1, want, in);
    if (got == 0) break;
    if (std::fwrite(buffer.data(), 1, got, out) != got) return false;
    length -= got;
  }
  return true;
}
