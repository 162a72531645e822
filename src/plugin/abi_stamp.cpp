// Reads the ABI stamp out of an ELF file: the dynamic symbol table, its string table, and the
// four bytes the symbol's value points at. Every offset is checked against the file.
#include "plugin/abi_stamp.h"

#include <string>

namespace {

constexpr std::string_view kStampSymbol = "VeskPluginAbiVersion";
constexpr uint32_t kDynamicSymbols = 11;  // SHT_DYNSYM
constexpr uint32_t kNoBits = 8;           // SHT_NOBITS
constexpr uint64_t kSectionHeaderSize = 64, kSymbolSize = 24;
constexpr uint16_t kFirstReservedSection = 0xff00;  // SHN_LORESERVE

// Little-endian unsigned fields of the file; nothing when they lie past its end.
struct Bytes {
  std::string_view data;
  std::optional<uint64_t> Read(uint64_t offset, int size) const {
    if (offset > data.size() || data.size() - offset < static_cast<uint64_t>(size))
      return std::nullopt;
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(data[offset + i]);
    return value;
  }
};

struct Section {
  uint32_t type = 0;
  uint64_t address = 0, offset = 0, size = 0;
  uint32_t link = 0;
};

std::optional<Section> ReadSection(const Bytes& file, uint64_t table, uint64_t count,
                                   uint64_t index) {
  if (index >= count) return std::nullopt;
  const uint64_t at = table + index * kSectionHeaderSize;
  const auto type = file.Read(at + 4, 4), address = file.Read(at + 16, 8),
             offset = file.Read(at + 24, 8), size = file.Read(at + 32, 8),
             link = file.Read(at + 40, 4);
  if (!type || !address || !offset || !size || !link) return std::nullopt;
  if (*offset > file.data.size() || file.data.size() - *offset < *size) return std::nullopt;
  return Section{static_cast<uint32_t>(*type), *address, *offset, *size,
                 static_cast<uint32_t>(*link)};
}

// The NUL-terminated name at `offset` of the string table, or nothing past its end.
std::optional<std::string_view> NameAt(const Bytes& file, const Section& strings, uint64_t offset) {
  if (offset >= strings.size) return std::nullopt;
  const std::string_view table = file.data.substr(strings.offset, strings.size);
  const size_t end = table.find('\0', offset);
  if (end == std::string_view::npos) return std::nullopt;
  return table.substr(offset, end - offset);
}

// The stamp's four bytes, where the symbol's value lies in its section.
std::optional<int32_t> StampValue(const Bytes& file, const Section& holder, uint64_t value) {
  if (holder.type == kNoBits || value < holder.address || value - holder.address > holder.size ||
      holder.size - (value - holder.address) < 4)
    return std::nullopt;
  const auto stamp = file.Read(holder.offset + (value - holder.address), 4);
  if (!stamp) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(*stamp));
}

}  // namespace

std::optional<int32_t> ReadAbiStamp(std::string_view elf) {
  const Bytes file{elf};
  if (elf.substr(0, 4) !=
          "\x7f"
          "ELF" ||
      elf.size() < 64 || elf[4] != 2 || elf[5] != 1)
    return std::nullopt;  // not a 64-bit little-endian ELF file
  const auto table = file.Read(0x28, 8), entrySize = file.Read(0x3a, 2), count = file.Read(0x3c, 2);
  if (!table || !entrySize || !count || *entrySize != kSectionHeaderSize) return std::nullopt;
  for (uint64_t index = 0; index < *count; ++index) {
    const std::optional<Section> symbols = ReadSection(file, *table, *count, index);
    if (!symbols) return std::nullopt;
    if (symbols->type != kDynamicSymbols) continue;
    const std::optional<Section> strings = ReadSection(file, *table, *count, symbols->link);
    if (!strings) return std::nullopt;
    for (uint64_t at = symbols->offset; symbols->offset + symbols->size - at >= kSymbolSize;
         at += kSymbolSize) {
      const auto name = file.Read(at, 4), holder = file.Read(at + 6, 2),
                 value = file.Read(at + 8, 8);
      if (!name || !holder || !value) return std::nullopt;
      if (NameAt(file, *strings, *name) != kStampSymbol) continue;
      if (*holder == 0 || *holder >= kFirstReservedSection) return std::nullopt;
      const std::optional<Section> section = ReadSection(file, *table, *count, *holder);
      return section ? StampValue(file, *section, *value) : std::nullopt;
    }
  }
  return std::nullopt;
}
