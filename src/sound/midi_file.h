// The check a MIDI file passes before it reaches the synthesiser: a Standard MIDI File header
// and chunks that all lie inside the file, at least one of them a track.
#pragma once

#include <string_view>

bool IsStandardMidiFile(std::string_view file);
