/*
 * Filters channel numbers before they reach the channel code: a number that ValidChannel rejects
 * is ignored without a message.
 */
#include "sound/sound_effect.h"

#include "kernel/engine.h"
#include "sound/channels.h"
#include "sound/dwave.h"

void PlayEffectSound(Engine& engine, int channel, std::string_view file) {
  if (ValidChannel(channel)) DwavePlay(engine, channel, file, false);
}

void StopEffectSound(Engine& engine, int channel) {
  if (ValidChannel(channel)) StopChannel(engine, channel);
}
