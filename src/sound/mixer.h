// The mixer: one voice per target (52 channels, music, MIDI, CD, wave, movie), summed with each
// voice's gain into 44,100 Hz stereo. The platform's audio device pulls it, from its own thread
// in the window, on the virtual clock when headless; every call takes the mixer's lock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/audio_source.h"

inline constexpr int kTargetCount = kEffectChannelCount + 5;

int TargetIndex(AudioTarget target);
// "ch0" … "ch51", "music", "midi", "cd", "wave", "movie".
std::string TargetName(int index);
// Attenuation 0..100 as a linear factor: 10^(-25a/2000), 0 for 100.
float GainOfAttenuation(int attenuation);

// A whole decoded sound: interleaved stereo frames at the mix rate.
using SoundPcm = std::shared_ptr<const std::vector<float>>;

class Mixer {
 public:
  // Puts a decoded sound on the target, held at its first frame until Play.
  void Load(int target, SoundPcm pcm, float gain);
  void Play(int target, bool loop);
  // Puts a stream on the target and runs it at once.
  void Start(int target, std::unique_ptr<AudioSource> source, float gain);
  void Clear(int target);
  // Moves the target's gain there over a few milliseconds, so that the change does not click.
  void SetGain(int target, float gain);
  // When `from` runs out, `to` (already loaded) plays looping from the very next frame.
  void ChainAfter(int from, int to);
  // The target's sound or stream has run out (a looping sound never does).
  bool Finished(int target) const;
  bool Running(int target) const;
  void Mix(float* out, std::size_t frames);

 private:
  struct Voice {
    SoundPcm pcm;
    std::size_t position = 0;  // frames
    bool loop = false;
    std::unique_ptr<AudioSource> stream;
    bool running = false;
    bool finished = false;
    float gain = 1, target = 1, step = 0;
    int rampLeft = 0;
    int chainTo = -1;
    std::size_t startOffset = 0;  // first frame of the current block, for a chained start
  };
  std::size_t Produce(Voice& voice, float* out, std::size_t frames);
  void MixVoice(Voice& voice, float* out, std::size_t frames);

  mutable std::mutex mutex_;
  std::array<Voice, kTargetCount> voices_;
  std::vector<float> scratch_;
};
