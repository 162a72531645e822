/*
 * Keeps each channel's flags, name and attenuation in step with the mixer voice of the same
 * number. A sound is loaded first and held by the mixer, then played, and it leaves through one
 * release path whether it is stopped, replaced or found to have run out. The attenuation outlives
 * the sound, so a level set on an empty channel applies to the next load.
 */
#include "sound/channels.h"

#include "kernel/engine.h"
#include "sound/sound_state.h"

namespace {

SoundChannel& Channel(Engine& engine, int channel) {
  return engine.sound.run.channels[static_cast<std::size_t>(channel)];
}

// Empties the channel and logs `action` ("stop" while it sounded, "end" always).
void ReleaseChannel(Engine& engine, int channel, const char* action) {
  SoundChannel& state = Channel(engine, channel);
  // Asked before Clear empties the voice, since the "stop" line depends on whether the sound was
  // still running.
  const bool audible = state.loaded && engine.sound.mixer.Running(channel);
  state.playing = false;
  state.looping = false;
  if (!state.loaded) return;
  state.loaded = false;
  state.name.clear();
  engine.sound.mixer.Clear(channel);
  if (audible || *action == 'e') LogAudio(engine, channel, action);
}

}  // namespace

bool ValidChannel(int channel) {
  return channel >= 0 && channel < kEffectChannelCount;
}

bool LoadChannel(Engine& engine, int channel, const SoundFile& file, std::string_view name) {
  // The old sound goes before decoding, so a file that fails to decode leaves the channel empty.
  StopChannel(engine, channel);
  SoundPcm pcm = DecodeChannelSound(file);
  if (!pcm) return false;
  SoundChannel& state = Channel(engine, channel);
  engine.sound.mixer.Load(channel, std::move(pcm), GainOfAttenuation(state.attenuation));
  state.loaded = true;
  state.name = name;
  return true;
}

void PlayChannel(Engine& engine, int channel, bool loop) {
  SoundChannel& state = Channel(engine, channel);
  state.looping = loop;
  // Set even on an empty channel; the next IsChannelPlaying then clears a one-shot's mark without
  // a log line.
  state.playing = true;
  const SoundLevels& levels = engine.sound.game.levels;
  if (channel == kVoiceChannel)
    SetChannelVolume(engine, channel, levels.voice);
  else if (channel < kIntroChannel)
    SetChannelVolume(engine, channel, levels.effect);
  if (!state.loaded) return;
  engine.sound.mixer.Play(channel, loop);
  LogAudioPlay(engine, channel, loop, state.attenuation, state.name);
}

void StopChannel(Engine& engine, int channel) {
  ReleaseChannel(engine, channel, "stop");
}

void StopLoopingChannels(Engine& engine) {
  for (int channel = 0; channel < kEffectChannelCount; ++channel)
    if (Channel(engine, channel).looping) StopChannel(engine, channel);
}

void SetChannelVolume(Engine& engine, int channel, int attenuation) {
  SoundChannel& state = Channel(engine, channel);
  const bool changed = state.attenuation != attenuation;
  state.attenuation = attenuation;
  if (!state.loaded) return;
  engine.sound.mixer.SetGain(channel, GainOfAttenuation(attenuation));
  // Fade steps and unchanged levels are kept out of the log.
  if (changed && engine.sound.mixer.Running(channel) && !engine.sound.run.fading)
    LogAudioVolume(engine, channel, attenuation);
}

bool IsChannelPlaying(Engine& engine, int channel) {
  const SoundChannel& state = Channel(engine, channel);
  if (!state.playing || state.looping) return false;
  if (state.loaded && !engine.sound.mixer.Finished(channel)) return true;
  ReleaseChannel(engine, channel, "end");
  return false;
}
