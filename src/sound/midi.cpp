// MIDI music through the platform's synthesiser.
#include "platform/midi_synth.h"
#include "shell/engine.h"
#include "sound/midi_file.h"
#include "sound/music.h"
#include "sound/sound_file.h"
#include "sound/sound_output.h"

void StartMidi(Engine& engine, std::string_view name, bool loop) {
  // StopMidi clears midiName, so the new name must be stored after it. The name stays stored even
  // when the file is missing or does not open, but midiLooping can turn true only once a source
  // has started.
  StopMidi(engine);
  SoundState& sound = engine.sound;
  sound.saved.midiLooping = false;
  if (name.empty()) return;
  sound.saved.midiName = name;
  auto file = ResolveSoundFile(engine, {name, SoundKind::Midi, {"mid"}});
  if (!file || !IsStandardMidiFile(file->bytes)) return;  // a broken file is silent
  auto source = OpenMidiSource(file->bytes, loop);
  if (!source) return;
  StartTargetSource(engine, kMidiTarget, std::move(source), 0, loop, name);
  sound.run.midiPlaying = true;
  sound.saved.midiLooping = loop;
}

void StopMidi(Engine& engine) {
  SoundState& sound = engine.sound;
  if (sound.run.midiPlaying) StopTarget(engine, kMidiTarget);
  sound.run.midiPlaying = false;
  // Cleared even when nothing sounded, as a name can be stored without a playing source.
  sound.saved.midiName.clear();
}
