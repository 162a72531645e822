// The sound subsystem's part of a save: MIDI, wave, CD and media music with their looping
// flags and the two-part music. Music is not yet kept between commands by the sound
// subsystem, so a save records no music and loading restarts none.
#include "save/save_image.h"
#include "save/save_parts.h"

void WriteSoundPart(const Engine&, SaveImage& image) {
  image.midi.clear();
  image.wave.clear();
  image.cdTrack = -1;
  image.midiLoop = image.waveLoop = image.cdLoop = image.musicLoop = image.musicRestore = 0;
  image.music.clear();
  image.introName.clear();
  image.loopName.clear();
}

void ReadSoundPart(Engine&, const SaveImage&) {}
