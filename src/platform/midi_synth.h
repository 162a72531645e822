// MIDI through FluidSynth: a Standard MIDI File rendered by a General MIDI soundfont into
// 44,100 Hz stereo frames for the mixer. The soundfont is the one VESK_SOUNDFONT names, else
// the TimGM6mb soundfont of the Debian package timgm6mb-soundfont.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_source.h"

// A source playing the MIDI file `bytes` (looping with `loop`), or null when no soundfont can
// be loaded or FluidSynth refuses the file.
std::unique_ptr<AudioSource> OpenMidiSource(const std::string& bytes, bool loop);
