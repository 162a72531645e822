/*
 * Turns a file name into a sound on a channel: both entry points resolve, decode and load through
 * one helper, and only the play route goes on to start it.
 */
#include "sound/dwave.h"

#include "kernel/engine.h"
#include "sound/channels.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

namespace {

bool LoadNamed(Engine& engine, int channel, std::string_view name,
               const SoundFileRequest& request) {
  // Comes before the checks, so an empty name or a refused start still silences the channel.
  StopChannel(engine, channel);
  if (name.empty() || !SoundsMayStart(engine)) return false;
  auto file = ResolveSoundFile(engine, request);
  if (!file) return false;
  OpenSoundDevice(engine);
  return LoadChannel(engine, channel, *file, name);
}

}  // namespace

void DwavePlay(Engine& engine, int channel, std::string_view name, bool loop) {
  if (LoadNamed(engine, channel, name,
                {name, SoundKind::Wave, {"wav", "ogg"}, engine.sound.game.noDv}))
    PlayChannel(engine, channel, loop);
}

void DwaveLoad(Engine& engine, int channel, std::string_view name) {
  LoadNamed(engine, channel, name, {name, SoundKind::Wave, {"wav"}});
}
