#include "sound/sound_effect.h"

#include "shell/engine.h"

void PlayEffectSound(Engine& engine, int channel, std::string_view file) {
  engine.sound.lastEffectRequest = {channel, std::string(file)};
}

void StopEffectSound(Engine& engine, int channel) {
  engine.sound.lastEffectRequest = {channel, ""};
}
