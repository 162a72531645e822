// Decoded sound in the mixer's form: a source that turns any decoder's frames (any rate, any
// channel count) into 44,100 Hz stereo, and the whole-sound decode the channels use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sound_decoder.h"
#include "sound/audio_source.h"
#include "sound/mixer.h"
#include "sound/wav_scan.h"

// A decoder over the PCM data of a scanned WAV (8, 16, 24 or 32 bits); null for other sizes.
std::unique_ptr<SoundDecoder> OpenPcmDecoder(const WavLayout& layout);
// Channel mapping (mono to both sides, extra channels dropped) and linear resampling.
std::unique_ptr<AudioSource> MixFormatSource(std::unique_ptr<SoundDecoder> decoder, bool loop);
// Every frame of the decoder in the mix format.
SoundPcm DecodeWhole(std::unique_ptr<SoundDecoder> decoder);
