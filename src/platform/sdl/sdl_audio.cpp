#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerBlock = 1024;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(AudioPull pull) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(pull)));
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerBlock;
    wanted.callback = Callback;
    wanted.userdata = audio.get();
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ != 0) {
      SDL_PauseAudioDevice(audio->device_, 0);
      return audio;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  audio->silentOutput_ = std::thread([raw = audio.get()] { raw->PullSilently(); });
  return audio;
}

SdlAudio::~SdlAudio() {
  if (silentOutput_.joinable()) {
    stopping_ = true;
    silentOutput_.join();
    return;
  }
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* user, unsigned char* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(user);
  audio->pull_(reinterpret_cast<float*>(stream),
               static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

void SdlAudio::PullSilently() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::vector<float> block(2 * kFramesPerBlock);
  for (int64_t frames = 0; !stopping_;) {
    pull_(block.data(), kFramesPerBlock);
    frames += kFramesPerBlock;
    std::this_thread::sleep_until(start + std::chrono::microseconds(frames * 1000000 / kRate));
  }
}
