/*
 * Connects the mixer to the platform's audio output and manages what runs on its targets. The
 * first start opens the device, whose callback then pulls mixed frames and copies them to the
 * output file if there is one. Starting a source, stopping a running one and noticing an end each
 * leave a log line; CloseSound leaves none.
 */
#include "sound/sound_output.h"

#include "kernel/engine.h"
#include "sound/sound_state.h"

AudioDeviceLease::~AudioDeviceLease() {
  if (platform) platform->CloseAudio();
}

void OpenSoundDevice(Engine& engine) {
  SoundState& sound = engine.sound;
  // A set platform pointer marks the device as open, so later calls end here.
  if (sound.device.platform) return;
  sound.device.platform = &engine.platform;
  engine.platform.OpenAudio([&sound](float* out, std::size_t frames) {
    sound.mixer.Mix(out, frames);
    if (sound.out) sound.out->Write(out, frames);
  });
}

bool OpenAudioOut(Engine& engine, const std::string& path) {
  engine.sound.out = AudioOut::Create(path);
  if (!engine.sound.out) return false;
  OpenSoundDevice(engine);  // the output starts at time 0, silent until a sound plays
  return true;
}

void StartTargetSource(Engine& engine, int target, std::unique_ptr<AudioSource> source,
                       int attenuation, bool loop, std::string_view sjisName) {
  OpenSoundDevice(engine);
  // Stopping first puts the old sound's "stop" line before the new sound's start in the log.
  StopTarget(engine, target);
  engine.sound.mixer.Start(target, std::move(source), GainOfAttenuation(attenuation));
  LogAudioPlay(engine, target, loop, attenuation, sjisName);
}

void StopTarget(Engine& engine, int target) {
  // Running has to be asked before Clear empties the target.
  if (engine.sound.mixer.Running(target)) LogAudio(engine, target, "stop");
  engine.sound.mixer.Clear(target);
}

bool TargetEnded(Engine& engine, int target) {
  if (!engine.sound.mixer.Finished(target)) return false;
  engine.sound.mixer.Clear(target);
  LogAudio(engine, target, "end");
  return true;
}

void StartAudioSource(Engine& engine, AudioTarget target, std::unique_ptr<AudioSource> source,
                      int attenuation, std::string_view name) {
  StartTargetSource(engine, TargetIndex(target), std::move(source), attenuation, false, name);
}

void StopAudioTarget(Engine& engine, AudioTarget target) {
  StopTarget(engine, TargetIndex(target));
}

bool AudioTargetPlaying(const Engine& engine, AudioTarget target) {
  return engine.sound.mixer.Running(TargetIndex(target));
}

void CloseSound(Engine& engine) {
  for (int target = 0; target < kTargetCount; ++target) engine.sound.mixer.Clear(target);
  engine.platform.CloseAudio();
  // With the pointer null, the lease's destructor does not close the output a second time, and a
  // later OpenSoundDevice opens it again.
  engine.sound.device.platform = nullptr;
}
