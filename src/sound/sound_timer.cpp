/*
 * Polls the sounds on each tick, mainly for the side effects of the playing checks, whose results
 * are dropped: IsWavePlaying, for instance, clears wavePlaying once its stream has run out.
 * SoundTimerHasWork only reads the state, so asking it changes nothing.
 */
#include "sound/sound_timer.h"

#include "kernel/engine.h"
#include "sound/cd.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void SoundTimerTick(Engine& engine) {
  SoundState& sound = engine.sound;
  for (int channel = 0; channel < kIntroChannel - 1; ++channel) IsChannelPlaying(engine, channel);
  SwitchTwoPartMusic(engine);
  DuckMusic(engine);
  IsMusicPlaying(engine);
  if (sound.run.midiPlaying && TargetEnded(engine, kMidiTarget)) sound.run.midiPlaying = false;
  IsCdPlaying(engine);
  IsWavePlaying(engine);
}

bool SoundTimerHasWork(const Engine& engine) {
  const SoundState& sound = engine.sound;
  const SoundRunState& run = sound.run;
  // A looping channel does not run out, so it gives the tick nothing to release.
  for (int channel = 0; channel < kIntroChannel - 1; ++channel)
    if (run.channels[channel].playing && !run.channels[channel].looping) return true;
  const SoundLevels& levels = sound.game.levels;
  // With bgmDownMode on, a current level of 60 against a setting of 20 counts as work until the
  // two are equal again.
  const bool ducked = sound.game.bgmDownMode && levels.musicCurrent != levels.musicSetting;
  return run.twoPartPhase == TwoPartPhase::Intro || ducked || run.musicPlaying || run.midiPlaying ||
         run.cdPlaying || (run.wavePlaying && !sound.saved.waveLooping);
}
