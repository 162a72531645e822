/*
 * Starts click sounds on the wave target, where each replaces the wave sound before it, and polls
 * the three places where a voice can sound.
 */
#include "sound/sound_link.h"

#include "kernel/engine.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void PlayClickSound(Engine& engine, const std::string& file) {
  StartWave(engine, file, false);
}

bool VoicePlaying(Engine& engine) {
  // Without mediaVoiceMode, playing music does not count as a voice.
  const bool mediaVoice = engine.sound.run.mediaVoiceMode && IsMusicPlaying(engine);
  return IsWavePlaying(engine) || IsChannelPlaying(engine, 0) || mediaVoice;
}
