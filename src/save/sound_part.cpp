// The sound subsystem's part of a save: MIDI, wave, CD and media music with their looping
// flags and the two-part music. Loading stops what sounds and restarts the saved music and
// loops.
#include "kernel/engine.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "sound/cd.h"
#include "sound/music.h"
#include "sound/sound_lifetime.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void WriteSoundPart(const Engine& engine, SaveImage& image) {
  const SoundSaved& saved = engine.sound.saved;
  image.midi = saved.midiName;
  image.wave = saved.waveName;
  image.cdTrack = saved.cdTrack;
  image.midiLoop = saved.midiLooping;
  image.waveLoop = saved.waveLooping;
  image.cdLoop = saved.cdLooping;
  image.musicLoop = saved.musicLooping;
  image.musicRestore = saved.musicRestore;
  // Music that only voiced a "mv" line is not restarted.
  const bool restarts = saved.musicRestore != 0 && !engine.sound.run.mediaVoiceMode;
  image.music = restarts ? saved.musicName : std::string();
  image.introName = saved.introName;
  image.loopName = saved.loopName;
}

void ReadSoundPart(Engine& engine, const SaveImage& image) {
  StopSoundForLoad(engine);
  engine.sound.saved.musicRestore = image.musicRestore;
  if (image.cdTrack != -1) CdPlay(engine, image.cdTrack, image.cdLoop != 0);
  if (!image.midi.empty()) StartMidi(engine, image.midi, image.midiLoop != 0);
  if (!image.wave.empty() && image.waveLoop != 0) StartWave(engine, image.wave, true);
  if (!image.music.empty()) StartMusic(engine, image.music, image.musicLoop != 0);
  if (!image.introName.empty()) StartTwoPartMusic(engine, image.introName, image.loopName);
}
