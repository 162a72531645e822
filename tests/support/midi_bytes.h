// Standard MIDI Files built byte by byte at test time: the pieces of a file, the malformed files
// a hostile game can ship, and a well-formed file that keeps the synthesiser busy.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

std::string MidiBigEndian(uint32_t value, int bytes);
// "MThd" with 480 ticks a beat.
std::string MidiHeader(uint32_t tracks, uint32_t format = 1);
// "MTrk" with the events' length.
std::string MidiTrack(const std::string& events);
std::string MidiBytes(std::initializer_list<int> bytes);
// A tempo event at delta 0.
std::string MidiTempo(uint32_t microseconds);

// The end of a track, at delta 0.
extern const std::string kMidiEnd;
// Middle C for one beat (480 ticks).
extern const std::string kMidiNote;

struct NamedMidi {
  const char* name;
  std::string file;
};

// The files that once hung the synthesiser when looped: an empty track without an end (22
// bytes), 65,535 tracks claimed, running status without a status, a huge sysex, a huge delta.
std::vector<NamedMidi> HostileMidiFiles();
// A file every check accepts that the synthesiser cannot play in real time: `events` "GM system
// on" messages at the first tick of a song one beat long at the fastest tempo, so that a loop
// sends them all again every millisecond. Each costs the synthesiser tens of microseconds.
std::string BusyMidi(int events);
