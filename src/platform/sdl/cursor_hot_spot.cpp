#include "platform/sdl/cursor_hot_spot.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// A cursor file starts with a 6-byte header (reserved 0, type 2, entry count) followed by
// 16-byte entries: width, height (0 meaning 256), colour count, reserved, hot spot x, hot spot y,
// size and offset of the image.
constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr int kCursorType = 2;

int Word(std::string_view bytes, size_t at) {
  return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

int Side(std::string_view bytes, size_t at) {
  const int side = static_cast<uint8_t>(bytes[at]);
  return side ? side : 256;
}

HotSpot FromDirectory(std::string_view bytes, int width, int height) {
  if (bytes.size() < kHeaderSize || Word(bytes, 0) != 0 || Word(bytes, 2) != kCursorType) return {};
  const size_t count = std::min<size_t>(Word(bytes, 4), (bytes.size() - kHeaderSize) / kEntrySize);
  if (count == 0) return {};
  size_t chosen = kHeaderSize;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kHeaderSize + i * kEntrySize;
    if (Side(bytes, entry) == width && Side(bytes, entry + 1) == height) {
      chosen = entry;
      break;
    }
  }
  return {Word(bytes, chosen + 4), Word(bytes, chosen + 6)};
}

}  // namespace

HotSpot CursorHotSpot(std::string_view bytes, int width, int height) {
  const HotSpot read = FromDirectory(bytes, width, height);
  return {std::clamp(read.x, 0, std::max(0, width - 1)),
          std::clamp(read.y, 0, std::max(0, height - 1))};
}
