// Voice ducking: the music steps aside while channel 0 speaks.
#include "kernel/engine.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_state.h"

namespace {

constexpr uint32_t kDuckStepMs = 8;

// One step; false when the music is already where it belongs.
bool DuckStep(Engine& engine, bool voice) {
  SoundLevels& levels = engine.sound.game.levels;
  const int setting = 100 - levels.musicSetting;
  const int current = 100 - levels.musicCurrent;
  int attenuation = levels.musicCurrent;
  if (voice && current > setting / 2) {
    attenuation += 2;
    if (100 - attenuation < setting / 4) attenuation = 100 - setting / 2;
  } else if (!voice && levels.musicCurrent != levels.musicSetting) {
    attenuation = std::max(attenuation - 2, levels.musicSetting);
  } else {
    return false;
  }
  SetMusicAttenuation(engine, attenuation);
  return true;
}

}  // namespace

void DuckMusic(Engine& engine) {
  SoundRunState& run = engine.sound.run;
  const uint32_t now = engine.platform.Ticks();
  // A movie of the filter-graph commands holds the music still from its start until it is
  // stopped, also after an asynchronous one has shown its last picture.
  if (!engine.sound.game.bgmDownMode || engine.kernel.requests.exit || run.fading ||
      engine.sound.movie.active) {
    run.lastDuckStep = now;
    return;
  }
  const bool voice = IsChannelPlaying(engine, kVoiceChannel);
  // After a pause (no tick for a while) the first step comes at once, the next 8 ms later.
  if (now - run.lastDuckStep >= 4 * kDuckStepMs) run.lastDuckStep = now - kDuckStepMs;
  while (now - run.lastDuckStep >= kDuckStepMs) {
    run.lastDuckStep += kDuckStepMs;
    if (!DuckStep(engine, voice)) run.lastDuckStep = now;
  }
}
