// MIDI music through the platform's synthesiser.
#include "kernel/engine.h"
#include "platform/midi_synth.h"
#include "sound/midi_file.h"
#include "sound/music.h"
#include "sound/sound_file.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

void StartMidi(Engine& engine, std::string_view name, bool loop) {
  StopMidi(engine);
  SoundState& sound = engine.sound;
  // StopMidi leaves this flag alone, so it is cleared here; a start that fails below then does not
  // count as looping.
  sound.saved.midiLooping = false;
  if (name.empty()) return;
  // Saved before the file is looked up, so the name stays even when nothing can be played.
  sound.saved.midiName = name;
  auto file = ResolveSoundFile(engine, {name, SoundKind::Midi, {"mid"}});
  if (!file) return;
  const std::optional<std::string> checked = CheckedMidiFile(file->bytes);
  if (!checked) return;  // a broken file is silent
  auto source = OpenMidiSource(*checked, loop);
  if (!source) return;
  // The level of the moment, so a song started while a voice ducks the music begins ducked.
  const int level = sound.game.levels.musicCurrent;
  StartTargetSource(engine, kMidiTarget, std::move(source), level, loop, name);
  sound.run.midiPlaying = true;
  sound.run.midiApplied = level;
  sound.saved.midiLooping = loop;
}

void StopMidi(Engine& engine) {
  SoundState& sound = engine.sound;
  if (sound.run.midiPlaying) StopTarget(engine, kMidiTarget);
  sound.run.midiPlaying = false;
  sound.saved.midiName.clear();
}
