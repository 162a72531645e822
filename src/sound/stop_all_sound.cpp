// Stopping every sound at once (resets, `definereset`, `winexec`, loads).
#include "kernel/engine.h"
#include "sound/cd.h"
#include "sound/channels.h"
#include "sound/movie.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void StopAllSound(Engine& engine, bool effects) {
  SoundState& sound = engine.sound;
  // This runs a fade when musicFadeOutMs is set, so callers that need silence at once zero it
  // beforehand.
  StopTwoPartMusic(engine);
  sound.saved.cdLooping = false;
  sound.saved.midiLooping = false;
  // Read before the flag is cleared below: with effects set, a looping wave sound is stopped here
  // while a one-shot one plays on.
  const bool waveLooped = sound.saved.waveLooping;
  sound.saved.waveLooping = false;
  sound.saved.musicLooping = false;
  CdStop(engine);
  StopMidi(engine);
  if (effects) {
    if (waveLooped) StopWave(engine);
    StopLoopingChannels(engine);
  }
  StopMusic(engine);
  StopMciMovie(engine);
}
