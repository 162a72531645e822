/*
 * Checks the chunk structure of a MIDI file: a header, then chunks that fill the file exactly, at
 * least one of them a track.
 */
#include "sound/midi_file.h"

#include <cstdint>

namespace {

uint32_t Be32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

bool IsStandardMidiFile(std::string_view file) {
  if (file.size() < 14 || file.substr(0, 4) != "MThd" || Be32(file, 4) < 6) return false;
  bool track = false;
  for (std::size_t at = 8 + std::size_t{Be32(file, 4)}; at < file.size();) {
    if (file.size() - at < 8) return false;
    const std::size_t length = Be32(file, at + 4);
    // Compared by subtraction, as adding a large length to the position could overflow where
    // size_t has 32 bits.
    if (length > file.size() - at - 8) return false;
    track = track || file.substr(at, 4) == "MTrk";
    at += 8 + length;
  }
  return track;
}
