// Where the mixer plays a stream of sound, and the call that starts one on a mixer target.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/audio_source.h"

struct Engine;

inline constexpr int kEffectChannelCount = 52;

// Where a source plays. Each target holds one source at a time; starting another replaces it.
enum class AudioTargetKind { Channel, Music, Midi, Cd, Wave, Movie };

struct AudioTarget {
  AudioTargetKind kind = AudioTargetKind::Channel;
  int channel = 0;  // 0..51 for AudioTargetKind::Channel, else unused
};

// Starts `source` on `target` at attenuation 0..100 (100 is silent), replacing what played
// there. `name` is the file name as the script gave it, for the audio log.
void StartAudioSource(Engine& engine, AudioTarget target, std::unique_ptr<AudioSource> source,
                      int attenuation, std::string_view name);
// Stops what plays on `target` (logged as stopped); nothing happens when it is silent.
void StopAudioTarget(Engine& engine, AudioTarget target);
// The target still holds a source that has not ended.
bool AudioTargetPlaying(const Engine& engine, AudioTarget target);
