/*
 * Opens the default output device and lets SDL request sound block by block, passing each request
 * on to the pull function.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerBlock = 1024;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(AudioPull pull) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(pull)));
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kFramesPerBlock;
  wanted.callback = Callback;
  // SDL keeps this raw pointer, so the object must stay at its address while the device is open.
  wanted.userdata = audio.get();
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio->device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Closing the device ends the callbacks, which use pull_, before that member is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* user, unsigned char* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(user);
  // A frame is two floats, 8 bytes: a block of 8192 bytes asks for 1024 frames.
  audio->pull_(reinterpret_cast<float*>(stream),
               static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}
