// The RIFF WAVE scan that decides whether a file loads as a channel sound: the first "fmt "
// tag with its format record, then the first "data" tag after it with its length. Lengths that
// claim more than the file holds are cut to what is there.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr uint32_t kMaxFormatRecord = 144;

struct WavLayout {
  uint16_t formatTag = 0;  // 1: PCM
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bitsPerSample = 0;
  std::string_view data;  // the data bytes inside the file
};

// Nothing when either tag is missing or the format record is too short to hold the format.
std::optional<WavLayout> ScanWav(std::string_view file);
