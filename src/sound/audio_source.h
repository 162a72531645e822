// A stream of sound that the mixer pulls, and the call that starts one on a mixer target.
// Every source delivers 44,100 Hz stereo frames as interleaved floats in [-1, 1]; the mixer
// applies the target's gain, so a source only produces its own samples.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

struct Engine;

inline constexpr int kMixRate = 44100;
inline constexpr int kEffectChannelCount = 52;

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Writes up to `frames` stereo frames (2 * frames floats) into `out` and returns how many it
  // wrote. Fewer than asked means the source has ended; the mixer fills the rest with silence.
  virtual std::size_t Pull(float* out, std::size_t frames) = 0;
  // True once the source has delivered its last frame.
  virtual bool Ended() const = 0;
};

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
