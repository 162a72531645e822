/*
 * Assembles MIDI files from strings: events are joined first, then MidiTrack prefixes their byte
 * count, and the header goes in front.
 */
#include "support/midi_bytes.h"

std::string MidiBigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
  return out;
}

std::string MidiHeader(uint32_t tracks, uint32_t format) {
  return "MThd" + MidiBigEndian(6, 4) + MidiBigEndian(format, 2) + MidiBigEndian(tracks, 2) +
         MidiBigEndian(480, 2);
}

std::string MidiTrack(const std::string& events) {
  return "MTrk" + MidiBigEndian(static_cast<uint32_t>(events.size()), 4) + events;
}

std::string MidiBytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

std::string MidiTempo(uint32_t microseconds) {
  return MidiBytes({0x00, 0xFF, 0x51, 0x03}) + MidiBigEndian(microseconds, 3);
}

// These two are built at program start, so static initialisers in other source files must not
// depend on them.
const std::string kMidiEnd = MidiBytes({0x00, 0xFF, 0x2F, 0x00});
// The delta 0x83 0x60 is a variable-length number: 3 * 128 + 96 = 480 ticks, one beat under
// MidiHeader's division.
const std::string kMidiNote = MidiBytes({0x00, 0x90, 0x3C, 0x60, 0x83, 0x60, 0x80, 0x3C, 0x00});

std::vector<NamedMidi> HostileMidiFiles() {
  return {
      {"an empty track without an end", MidiHeader(1) + MidiTrack("")},
      {"65535 tracks claimed", MidiHeader(65535) + MidiTrack(kMidiNote + kMidiEnd)},
      {"running status without a status",
       MidiHeader(1) + MidiTrack(MidiBytes({0x00, 0x3C, 0x60}) + kMidiEnd)},
      {"a huge sysex",
       MidiHeader(1) + MidiTrack(kMidiNote + MidiBytes({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F}))},
      {"a huge delta time",
       MidiHeader(1) + MidiTrack(MidiBytes({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x60}) + kMidiEnd)},
  };
}

std::string BusyMidi(int events) {
  // The length byte 0x05 counts what follows it, including the closing 0xF7.
  const std::string systemOn = MidiBytes({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
  // 1,000 microseconds a beat makes the whole one-beat song last a millisecond.
  std::string track = MidiTempo(1000);
  track.reserve(track.size() + systemOn.size() * static_cast<std::size_t>(events) + 8);
  for (int i = 0; i < events; ++i) track += systemOn;
  track += MidiBytes({0x83, 0x60, 0xFF, 0x2F, 0x00});  // the end, a beat on
  return MidiHeader(1, 0) + MidiTrack(track);
}
