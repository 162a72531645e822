#include "sound/audio_log.h"

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "sound/sound_state.h"

bool OpenAudioLog(Engine& engine, const std::string& path) {
  engine.sound.log.file.open(path, std::ios::binary | std::ios::trunc);
  return engine.sound.log.file.is_open();
}

void LogAudio(Engine& engine, int target, std::string_view action) {
  std::ofstream& file = engine.sound.log.file;
  if (!file.is_open()) return;
  file << engine.platform.Ticks() << ' ' << TargetName(target) << ' ' << action << '\n';
  file.flush();
}

void LogAudioPlay(Engine& engine, int target, bool loop, int attenuation,
                  std::string_view sjisName) {
  if (!engine.sound.log.file.is_open()) return;
  LogAudio(engine, target,
           "play loop=" + std::to_string(loop ? 1 : 0) + " att=" + std::to_string(attenuation) +
               " file=" + SjisToUtf8(sjisName));
}

void LogAudioVolume(Engine& engine, int target, int attenuation) {
  LogAudio(engine, target, "volume att=" + std::to_string(attenuation));
}
