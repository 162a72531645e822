/*
 * Passes 16-bit samples from the decoding side to the mixer through one locked deque, turning them
 * into floats on the way out. Finish switches Pull from padding with silence to returning short
 * counts, which the mixer takes as the end.
 */
#include "sound/movie_audio.h"

#include <algorithm>

void MovieAudio::Push(const std::vector<int16_t>& samples) {
  std::lock_guard lock(mutex_);
  // An odd last sample is left out to keep left and right paired: 5 samples add 4, counted as 2
  // frames.
  samples_.insert(samples_.end(), samples.begin(), samples.end() - (samples.size() % 2));
  pushed_ += static_cast<int64_t>(samples.size() / 2);
  // Frames dropped here stay counted in pushed_ but never reach pulled_.
  if (samples_.size() > kMaxQueued * 2)
    samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(kMaxQueued * 2));
}

void MovieAudio::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
}

std::size_t MovieAudio::Pull(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  const std::size_t count = std::min(frames, samples_.size() / 2);
  for (std::size_t i = 0; i < count * 2; ++i) out[i] = static_cast<float>(samples_[i]) / 32768.0f;
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count * 2));
  pulled_ += static_cast<int64_t>(count);
  if (finished_) return count;
  std::fill(out + count * 2, out + frames * 2, 0.0f);
  return frames;
}

bool MovieAudio::Ended() const {
  std::lock_guard lock(mutex_);
  return finished_ && samples_.empty();
}

std::size_t MovieAudio::Queued() const {
  std::lock_guard lock(mutex_);
  return samples_.size() / 2;
}

int64_t MovieAudio::Pushed() const {
  std::lock_guard lock(mutex_);
  return pushed_;
}

int64_t MovieAudio::Pulled() const {
  std::lock_guard lock(mutex_);
  return pulled_;
}
