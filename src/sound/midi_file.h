// The check a MIDI file passes before it reaches the synthesiser. The engine reads the file
// itself — header, chunk lengths, every event of every track — and hands on a file the
// synthesiser cannot get lost in: at most kMaxMidiTracks tracks, the header's count equal to the
// tracks present, each track ended by exactly one end-of-track (added where it is missing,
// events after it dropped), tempos no faster than 60,000 beats a minute, and a song at least one
// beat long, so that a loop always advances at a pace the synthesiser can follow.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxMidiTracks = 128;
// The longest song in ticks (about 9 hours at 480 ticks a beat and 120 beats a minute); longer
// ones are refused, so that no tick count overflows.
inline constexpr unsigned long kMaxMidiTicks = 1ul << 27;

// The file as the synthesiser gets it, or nothing when it is not a Standard MIDI File that can
// be played: a bad header, no track, too many tracks, an event cut off by the end of its track, a
// running status with no status before it, a data byte out of range, or a song too long.
std::optional<std::string> CheckedMidiFile(std::string_view file);
