// The running sound of each target: opening the audio output on first use, starting a stream
// on a named target with its log line, and noticing the end of a stream.
#pragma once

#include <memory>
#include <string_view>

#include "sound/audio_source.h"

struct Engine;

inline constexpr int kMusicTarget = kEffectChannelCount;
inline constexpr int kMidiTarget = kEffectChannelCount + 1;
inline constexpr int kCdTarget = kEffectChannelCount + 2;
inline constexpr int kWaveTarget = kEffectChannelCount + 3;
inline constexpr int kMovieTarget = kEffectChannelCount + 4;

// Opens the platform's audio output, pulling the mixer (and writing --audio-out), once.
void OpenSoundDevice(Engine& engine);
// Starts `source` on the target (index of TargetIndex) and logs the start.
void StartTargetSource(Engine& engine, int target, std::unique_ptr<AudioSource> source,
                       int attenuation, bool loop, std::string_view sjisName);
// Stops the target; logs "stop" when something sounded there.
void StopTarget(Engine& engine, int target);
// The target's stream has run out: logs "end", empties it and returns true (once).
bool TargetEnded(Engine& engine, int target);
// Writes the mixed output to `path` as a WAV file from now on; false when it cannot be created.
bool OpenAudioOut(Engine& engine, const std::string& path);
// Stops every channel and stream and closes the audio output (at shut-down).
void CloseSound(Engine& engine);
