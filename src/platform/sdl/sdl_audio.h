// The SDL2 audio device: 44,100 Hz stereo float output whose callback asks the mixer for each
// block. 1024 frames per block keep the output latency near 23 ms. Without a device (no sound
// card, no sound server) the platform pulls the mixer on its clock instead (platform/
// clock_audio.h), so the game runs silent while its sounds still end on time: voices that the
// auto mode or a voice wait waits for do not play forever.
#pragma once

#include <memory>

#include "platform/platform.h"

class SdlAudio {
 public:
  // Nothing when no audio device can be opened.
  static std::unique_ptr<SdlAudio> Open(AudioPull pull);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 private:
  explicit SdlAudio(AudioPull pull) : pull_(std::move(pull)) {}
  static void Callback(void* user, unsigned char* stream, int bytes);

  AudioPull pull_;
  unsigned device_ = 0;
};
