// A stream of sound that the mixer pulls. Every source delivers 44,100 Hz stereo frames as
// interleaved floats in [-1, 1]; the mixer applies its target's gain, so a source only produces
// its own samples. The platform's synthesiser and render thread are sources as well.
#pragma once

#include <cstddef>

inline constexpr int kMixRate = 44100;

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Writes up to `frames` stereo frames (2 * frames floats) into `out` and returns how many it
  // wrote. Fewer than asked means the source has ended; the mixer fills the rest with silence.
  virtual std::size_t Pull(float* out, std::size_t frames) = 0;
  // True once the source has delivered its last frame.
  virtual bool Ended() const = 0;
};
