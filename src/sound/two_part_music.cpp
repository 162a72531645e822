// Two-part music: the intro on channel 50, then the loop part on channel 51 for ever. The mixer
// starts the loop part at the very frame after the intro's last one, so there is no gap.
#include "kernel/engine.h"
#include "sound/channels.h"
#include "sound/fade.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

void StartTwoPartMusic(Engine& engine, std::string_view intro, std::string_view loop) {
  StopTwoPartMusic(engine);
  if (intro.empty()) return;
  SoundState& sound = engine.sound;
  sound.saved.introName = intro;
  sound.saved.loopName = loop;
  auto introFile = ResolveSoundFile(engine, {intro, SoundKind::Wave, {"wav", "ogg"}});
  auto loopFile = ResolveSoundFile(engine, {loop, SoundKind::Wave, {"wav", "ogg"}});
  OpenSoundDevice(engine);
  if (introFile) LoadChannel(engine, kIntroChannel, *introFile, intro);
  if (loopFile) LoadChannel(engine, kLoopChannel, *loopFile, loop);
  const int level = sound.game.levels.musicCurrent;
  SetChannelVolume(engine, kIntroChannel, level);
  SetChannelVolume(engine, kLoopChannel, level);
  sound.mixer.ChainAfter(kIntroChannel, kLoopChannel);
  PlayChannel(engine, kIntroChannel, false);
  sound.run.twoPartPhase = TwoPartPhase::Intro;
}

void SwitchTwoPartMusic(Engine& engine) {
  SoundState& sound = engine.sound;
  if (sound.run.twoPartPhase != TwoPartPhase::Intro) return;
  SoundChannel& intro = sound.run.channels[kIntroChannel];
  if (intro.loaded && !sound.mixer.Finished(kIntroChannel)) return;
  IsChannelPlaying(engine, kIntroChannel);  // logs the intro's end and releases it
  StopChannel(engine, kIntroChannel);
  SoundChannel& loop = sound.run.channels[kLoopChannel];
  loop.looping = true;
  loop.playing = true;
  // The mixer chained the loop part at the intro's end; without an intro it starts now.
  if (loop.loaded && !sound.mixer.Running(kLoopChannel)) sound.mixer.Play(kLoopChannel, true);
  if (loop.loaded) LogAudioPlay(engine, kLoopChannel, true, loop.attenuation, loop.name);
  sound.run.twoPartPhase = TwoPartPhase::Loop;
}

void StopTwoPartMusic(Engine& engine) {
  SoundState& sound = engine.sound;
  if (sound.saved.introName.empty()) return;
  if (sound.game.musicFadeOutMs) {
    const int channel = sound.run.twoPartPhase == TwoPartPhase::Loop ? kLoopChannel : kIntroChannel;
    const int start = sound.run.channels[channel].attenuation;
    const int ms = EffectiveFadeTime(engine, sound.game.musicFadeOutMs);
    LogAudio(engine, channel, "fade to=100 ms=" + std::to_string(ms));
    sound.run.fading = true;
    const bool whole =
        RunFade(engine, start, 100, ms, [&](int a) { SetChannelVolume(engine, channel, a); });
    SetChannelVolume(engine, channel, 100);
    sound.run.fading = false;
    if (whole) LogAudioVolume(engine, channel, 100);
    sound.run.channels[channel].attenuation = start;
  }
  sound.run.twoPartPhase = TwoPartPhase::None;
  StopChannel(engine, kLoopChannel);
  StopChannel(engine, kIntroChannel);
  sound.saved.introName.clear();
}
