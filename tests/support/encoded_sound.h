// Encoded sound fixtures (MP3, OGG Vorbis) made at test time from a square wave, and a small
// Standard MIDI File, so that the decoders' real formats are covered without binary fixtures.
#pragma once

#include <string>

enum class SoundCodec { Mp3, OggVorbis };

// `seconds` of a 44,100 Hz stereo square wave in the codec; empty when it cannot be encoded.
std::string EncodedSound(SoundCodec codec, double seconds);
// A format-0 MIDI file: one note of `ms` milliseconds at 120 beats per minute.
std::string OneNoteMidi(int ms);
