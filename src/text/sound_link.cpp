#include "text/sound_link.h"

void PlayClickSound(Engine& engine, const std::string& file) {
  (void)engine;  // the sound-effect player plays `file` once sound is connected
  (void)file;
}

bool VoicePlaying(Engine& engine) {
  (void)engine;  // asks the voice channels once sound is connected
  return false;
}
