// The archive index parser on arbitrary bytes, in both layouts.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "archive/archive_index.h"
#include "archive/byte_reader.h"

// Parses the same bytes once per layout with a new reader, then aborts if an entry's name exceeds
// kMaxEntryName or cannot be looked up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (IndexLayout layout : {IndexLayout::Compressed, IndexLayout::Flat}) {
    ByteReader reader(bytes);
    const ArchiveIndex index = ParseArchiveIndex(reader, layout);
    for (const ArchiveIndexEntry& entry : index.entries) {
      if (entry.name.size() > kMaxEntryName) std::abort();
      const ArchiveIndexEntry* first = index.Find(entry.name);
      // With duplicate names Find may return an earlier entry, but not a later one.
      if (!first || first > &entry) std::abort();
    }
  }
  return 0;
}
