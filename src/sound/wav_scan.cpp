/*
 * Finds the format and sample data of a WAV by searching for tags instead of walking the chunk
 * list. ScanWav takes the first "fmt " anywhere, then the first "data" after that record, and
 * checks each read against the file's size.
 */
#include "sound/wav_scan.h"

#include <algorithm>

namespace {

// The offset just after the first `tag` at or after `from`, or nothing.
std::optional<std::size_t> FindTag(std::string_view file, std::string_view tag, std::size_t from) {
  const std::size_t at = file.find(tag, from);
  if (at == std::string_view::npos) return std::nullopt;
  return at + tag.size();
}

// Little-endian: 44 AC 00 00 gives 0xAC44, or 44100. The caller must make sure that `width` bytes
// exist at `at`.
uint32_t Le(std::string_view bytes, std::size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

}  // namespace

std::optional<WavLayout> ScanWav(std::string_view file) {
  auto format = FindTag(file, "fmt ", 0);
  if (!format || *format + 4 > file.size()) return std::nullopt;
  const uint32_t length = Le(file, *format, 4);
  const std::size_t recordAt = *format + 4;
  const std::size_t available = file.size() - recordAt;
  // A record longer than 144 bytes is read for its first 144 only; the rest is skipped.
  const std::size_t recordLength = std::min<std::size_t>({length, kMaxFormatRecord, available});
  // The fields read below reach up to byte 16 of the record, so a shorter one is refused.
  if (recordLength < 16) return std::nullopt;
  WavLayout layout;
  layout.formatTag = static_cast<uint16_t>(Le(file, recordAt, 2));
  layout.channels = static_cast<uint16_t>(Le(file, recordAt + 2, 2));
  layout.rate = Le(file, recordAt + 4, 4);
  layout.bitsPerSample = static_cast<uint16_t>(Le(file, recordAt + 14, 2));
  const std::size_t afterRecord = recordAt + std::min<std::size_t>(length, available);
  auto data = FindTag(file, "data", afterRecord);
  if (!data || *data + 4 > file.size()) return std::nullopt;
  const std::size_t dataAt = *data + 4;
  // A stated size beyond the file is cut: 1000 bytes claimed with 600 left gives 600.
  layout.data =
      file.substr(dataAt, std::min<std::size_t>(Le(file, *data, 4), file.size() - dataAt));
  return layout;
}
