/*
 * Turns clock readings into absolute frame counts and pulls the difference since the last call, so
 * rounding errors never add up.
 */
#include "platform/clock_audio.h"

#include <algorithm>

namespace {

constexpr uint64_t kAudioRate = 44100;
constexpr uint64_t kAudioBlock = 1024;

uint64_t FramesAt(uint32_t ms) {
  // Widened to 64 bits before multiplying; 10 ms gives 441 frames.
  return uint64_t{ms} * kAudioRate / 1000;
}

}  // namespace

void ClockAudio::Open(AudioPull pull, uint32_t now) {
  pull_ = std::move(pull);
  pulledFrames_ = FramesAt(now);
}

void ClockAudio::Advance(uint32_t now) {
  if (!pull_) return;
  float block[kAudioBlock * 2];
  for (uint64_t due = FramesAt(now); pulledFrames_ < due;) {
    const uint64_t frames = std::min(kAudioBlock, due - pulledFrames_);
    pull_(block, frames);
    pulledFrames_ += frames;
  }
}
