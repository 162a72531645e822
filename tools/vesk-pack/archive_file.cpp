/*
 * Builds archive files in memory and reads them back. BuildArchive writes the prefix, a big-endian
 * index and then the entries' data; LoadArchive parses the index, settles the prefix length and
 * checks bounds; EntryContent relies on those checks to slice and decode an entry. Offsets in the
 * index count from the data area, whose own position counts from the end of the prefix.
 */
#include "archive_file.h"

#include <limits>

#include "archive/byte_reader.h"
#include "archive/lzss.h"
#include "bmp.h"
#include "graphics/spb.h"

namespace {

void PutBigEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// Bytes after the name's terminator: offset and packed length take 4 each, and the compressed
// layout adds a type byte and a 4-byte unpacked length.
size_t FieldBytes(IndexLayout layout) {
  return layout == IndexLayout::Compressed ? 13 : 8;
}

// Size of a gapless index: a 2-byte count and 4-byte data position, then the entries. One entry
// "a.txt" in the compressed layout gives 6 + 5 + 1 + 13 = 25.
uint64_t IndexSize(const ArchiveIndex& index, IndexLayout layout) {
  uint64_t size = 6;
  for (const ArchiveIndexEntry& entry : index.entries)
    size += entry.name.size() + 1 + FieldBytes(layout);
  return size;
}

bool EntriesInsideFile(const LoadedArchive& archive, uint64_t size) {
  for (const ArchiveIndexEntry& entry : archive.index.entries) {
    // Summed in 64 bits so that large 32-bit fields cannot wrap; the subtraction below is reached
    // only when start is within the file.
    const uint64_t start = uint64_t(archive.prefixLength) + archive.index.dataBase + entry.offset;
    if (start > size || size - start < entry.packedLength) return false;
  }
  return true;
}

}  // namespace

// The prefix length must not be negative here; detection exists only when loading.
std::optional<std::string> BuildArchive(const std::vector<PackedEntry>& entries, IndexLayout layout,
                                        int prefixLength, std::string& error) {
  if (entries.size() > std::numeric_limits<uint16_t>::max()) {
    error = "more than 65535 entries";
    return std::nullopt;
  }
  uint64_t dataBase = 6;
  for (const PackedEntry& entry : entries) {
    // A zero byte inside a name would end it early in the index and shift the fields that follow.
    if (entry.name.size() > kMaxEntryName || entry.name.find('\0') != std::string::npos) {
      error = "entry name too long: " + entry.name;
      return std::nullopt;
    }
    dataBase += entry.name.size() + 1 + FieldBytes(layout);
  }
  std::string out(static_cast<size_t>(prefixLength), '\0');
  PutBigEndian(out, entries.size(), 2);
  PutBigEndian(out, dataBase, 4);
  uint64_t offset = 0;
  for (const PackedEntry& entry : entries) {
    // Keeps the running offset and the lengths within their 4-byte fields.
    if (dataBase + offset + entry.data.size() > std::numeric_limits<uint32_t>::max()) {
      error = "archive larger than 4 GB";
      return std::nullopt;
    }
    out += entry.name;
    out += '\0';
    if (layout == IndexLayout::Compressed) out += static_cast<char>(entry.type);
    PutBigEndian(out, offset, 4);
    PutBigEndian(out, entry.data.size(), 4);
    if (layout == IndexLayout::Compressed) PutBigEndian(out, entry.unpackedLength, 4);
    offset += entry.data.size();
  }
  // Must run in the same order as the index loop, since the offsets were summed in that order.
  for (const PackedEntry& entry : entries) out += entry.data;
  return out;
}

std::optional<LoadedArchive> LoadArchive(std::string bytes, IndexLayout layout, int prefixLength) {
  // A prefix that is really part of the index misreads the count, so among the prefixes that
  // give a complete index inside the file prefer one whose data area starts right after it,
  // then the one with the most entries.
  std::optional<LoadedArchive> best;
  bool bestExact = false;
  const int first = prefixLength < 0 ? 0 : prefixLength;
  const int last = prefixLength < 0 ? 3 : prefixLength;
  for (int prefix = first; prefix <= last && static_cast<size_t>(prefix) <= bytes.size();
       ++prefix) {
    ByteReader reader(std::string_view(bytes).substr(prefix));
    LoadedArchive archive{{}, prefix, layout, ParseArchiveIndex(reader, layout)};
    if (archive.index.truncated || !EntriesInsideFile(archive, bytes.size())) continue;
    const bool exact = archive.index.dataBase == IndexSize(archive.index, layout);
    // On a full tie the earlier, shorter prefix stays.
    if (best && (bestExact > exact || (bestExact == exact &&
                                       best->index.entries.size() >= archive.index.entries.size())))
      continue;
    best = std::move(archive);
    bestExact = exact;
  }
  // Moved only now, because each round reads through a view of bytes.
  if (best) best->bytes = std::move(bytes);
  return best;
}

std::optional<std::string> EntryContent(const LoadedArchive& archive,
                                        const ArchiveIndexEntry& entry) {
  // The entry must come from this archive: substr throws if start lies past the end, which
  // LoadArchive has ruled out for its entries.
  const size_t start = archive.prefixLength + size_t{archive.index.dataBase} + entry.offset;
  const std::string_view data = std::string_view(archive.bytes).substr(start, entry.packedLength);
  switch (entry.type) {
    case kEntryStored:
      return std::string(data);
    case kEntryLzss:
      return LzssDecode(data);
    case kEntrySpb:
      if (auto picture = SpbDecode(data); picture && !picture->Empty()) return WriteBmp24(*picture);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
