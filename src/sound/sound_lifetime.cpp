/*
 * Stops sound at the points where a game, a run, a load or the process needs it, mostly through
 * StopAllSound; the functions differ in whether fades run and which sounds play on.
 */
#include "sound/sound_lifetime.h"

#include "kernel/engine.h"
#include "sound/cd.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void ResetSoundForGame(Engine& engine) {
  // Stopping comes first because StopTwoPartMusic still reads musicFadeOutMs, which the next line
  // resets to 0.
  StopAllSound(engine, true);
  engine.sound.game = SoundGameState{};  // the environment file restores the levels afterwards
  engine.sound.saved.musicRestore = 0;
}

void ResetSoundForRun(Engine& engine) {
  StopAllSound(engine, true);
}

void StopSoundForExit(Engine& engine) {
  SoundGameState& game = engine.sound.game;
  game.cdFadeOutMs = 0;
  game.musicFadeOutMs = 0;
  StopAllSound(engine, true);
  StopWave(engine);
  for (int channel = 0; channel < kEffectChannelCount; ++channel) StopChannel(engine, channel);
}

void StopSoundForLoad(Engine& engine) {
  SoundGameState& game = engine.sound.game;
  const int cdFadeOutMs = game.cdFadeOutMs, musicFadeOutMs = game.musicFadeOutMs;
  // The fades are zero only while the stops run; they are game settings, so the values kept above
  // go back at the end.
  game.cdFadeOutMs = game.musicFadeOutMs = 0;
  StopAllSound(engine, false);
  CdStop(engine);
  StopWave(engine);
  StopLoopingChannels(engine);
  game.cdFadeOutMs = cdFadeOutMs;
  game.musicFadeOutMs = musicFadeOutMs;
}

void StopSoundForProgram(Engine& engine) {
  CdStop(engine);
  StopWave(engine);
}
