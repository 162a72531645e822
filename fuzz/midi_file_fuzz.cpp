// MIDI files on arbitrary bytes: the engine's own reader refuses them or gives a file that it
// reads back unchanged, with no more tracks than the synthesiser takes, never reading out of
// bounds or hanging.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> checked = CheckedMidiFile(bytes);
  if (!checked) return 0;
  if (CheckedMidiFile(*checked) != checked) __builtin_trap();
  const std::size_t tracks =
      static_cast<unsigned char>((*checked)[10]) << 8 | static_cast<unsigned char>((*checked)[11]);
  if (tracks == 0 || tracks > kMaxMidiTracks) __builtin_trap();
  return 0;
}
