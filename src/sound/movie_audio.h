// The movie's decoded sound on its way to the mixer: the player pushes samples as it decodes
// them on the main thread, the mixer pulls them from its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class MovieAudio {
 public:
  // At most this many frames wait: when nothing pulls (the target was stopped under a playing
  // movie), the oldest are dropped rather than kept for ever.
  static constexpr std::size_t kMaxQueued = 5 * 44100;

  // Appends interleaved stereo 16-bit samples at 44,100 Hz.
  void Push(const std::vector<int16_t>& samples);
  // No more samples will come: once the queue is empty the sound has ended.
  void Finish();
  // Writes `frames` stereo frames as floats in [-1, 1]; returns how many it wrote. Until the
  // sound is finished, frames the decoder has not delivered yet are silence, so that a late
  // decoder never reads as the end; after that, fewer than asked means the sound has ended.
  std::size_t Pull(float* out, std::size_t frames);
  bool Ended() const;
  // Stereo frames waiting to be pulled.
  std::size_t Queued() const;
  // Stereo frames pushed, and pulled (silence padding not counted), since the start.
  int64_t Pushed() const;
  int64_t Pulled() const;

 private:
  mutable std::mutex mutex_;
  std::deque<int16_t> samples_;
  bool finished_ = false;
  int64_t pushed_ = 0;
  int64_t pulled_ = 0;
};
