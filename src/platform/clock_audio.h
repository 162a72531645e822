// Audio output without a device: the mixer is pulled as the clock moves, one frame per
// 1/44,100 s of elapsed time, so that sounds last their true length (their ends are noticed,
// waits for them end) though nothing plays them.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class ClockAudio {
 public:
  // Starts pulling from the clock's time `now` (ms).
  void Open(AudioPull pull, uint32_t now);
  void Close() { pull_ = nullptr; }
  bool IsOpen() const { return static_cast<bool>(pull_); }
  // Pulls every frame due by `now` (ms), in blocks.
  void Advance(uint32_t now);

 private:
  AudioPull pull_;
  uint64_t pulledFrames_ = 0;  // frames handed out, counted from time 0
};
