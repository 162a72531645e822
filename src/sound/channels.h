// The 52 sound channels: channel 0 the voice, 1-49 sound effects, 50 and 51 the intro and loop
// parts of two-part music. Each holds one whole decoded sound.
#pragma once

#include <string_view>

#include "sound/sound_file.h"

struct Engine;

inline constexpr int kVoiceChannel = 0;
inline constexpr int kIntroChannel = 50;
inline constexpr int kLoopChannel = 51;

// Decodes the file into the channel (stopping what it held); false when it does not load.
bool LoadChannel(Engine& engine, int channel, const SoundFile& file, std::string_view name);
// Starts the loaded sound, at the voice level on channel 0 and the effect level on 1-49.
void PlayChannel(Engine& engine, int channel, bool loop);
void StopChannel(Engine& engine, int channel);
// Stops every channel that loops; one-shot sounds play on.
void StopLoopingChannels(Engine& engine);
void SetChannelVolume(Engine& engine, int channel, int attenuation);
// False when the channel is not marked playing or loops. A sound that has run out is noticed
// here: logged as ended, released, and reported not playing.
bool IsChannelPlaying(Engine& engine, int channel);
// The channel number operand is 0..51.
bool ValidChannel(int channel);
