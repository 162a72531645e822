/*
 * Plays one sound at a time on the wave target. Its state lies in two places: run.wavePlaying
 * tells whether it sounds, while saved holds its name and loop flag. Starting goes through
 * StopWave, so a new sound replaces the old one. IsWavePlaying also notices the end of a one-shot
 * sound, so wavePlaying stays true after the stream runs out until someone polls it.
 */
#include "sound/wave.h"

#include "kernel/engine.h"
#include "sound/sound_file.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

bool SoundsMayStart(const Engine& engine) {
  return engine.sound.switches.soundOn && (!engine.input.skipMode || engine.sound.game.waveDemo);
}

void StartWave(Engine& engine, std::string_view name, bool loop) {
  // This runs even when the checks below refuse the new sound. It also clears saved.waveName, so
  // name must not point into that string.
  StopWave(engine);
  if (name.empty() || !SoundsMayStart(engine)) return;
  auto file = ResolveSoundFile(engine, {name, SoundKind::Wave, {"wav"}});
  if (!file) return;
  SoundState& sound = engine.sound;
  // The name and loop flag are stored before decoding, so both stay set when no source can be
  // opened.
  sound.saved.waveName = name;
  sound.saved.waveLooping = loop;
  auto source = OpenSoundSource(std::move(file->bytes), loop);
  if (!source) return;
  StartTargetSource(engine, kWaveTarget, std::move(source), 0, loop, name);
  sound.run.wavePlaying = true;
}

void StopWave(Engine& engine) {
  SoundState& sound = engine.sound;
  sound.saved.waveLooping = false;
  StopTarget(engine, kWaveTarget);
  sound.run.wavePlaying = false;
  sound.saved.waveName.clear();
}

bool IsWavePlaying(Engine& engine) {
  SoundState& sound = engine.sound;
  if (sound.saved.waveLooping || !sound.run.wavePlaying) return false;
  if (!TargetEnded(engine, kWaveTarget)) return true;
  sound.run.wavePlaying = false;
  return false;
}

void CutClickVoice(Engine& engine) {
  // In skip mode the voice and its flag are left as they are.
  if (engine.input.skipMode || !engine.sound.run.waveVoice) return;
  StopWave(engine);
  engine.sound.run.waveVoice = false;
}
