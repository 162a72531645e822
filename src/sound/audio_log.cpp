/*
 * Lines are built as text and written through one stream in the engine's sound state. The play and
 * volume entries only compose the action part and pass it to LogAudio, which adds the time and
 * target.
 */
#include "sound/audio_log.h"

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "sound/sound_state.h"

bool OpenAudioLog(Engine& engine, const std::string& path) {
  engine.sound.log.file = OpenFileAt(path, FileMode::Write);
  return engine.sound.log.file != nullptr;
}

void LogAudio(Engine& engine, int target, std::string_view action) {
  std::FILE* file = engine.sound.log.file.get();
  if (!file) return;
  const std::string line = std::to_string(engine.platform.Ticks()) + ' ' + TargetName(target) +
                           ' ' + std::string(action) + '\n';
  std::fwrite(line.data(), 1, line.size(), file);
  std::fflush(file);
}

void LogAudioPlay(Engine& engine, int target, bool loop, int attenuation,
                  std::string_view sjisName) {
  // LogAudio checks this too; checking here avoids building the text and converting the name when
  // there is no log.
  if (!engine.sound.log.file) return;
  LogAudio(engine, target,
           "play loop=" + std::to_string(loop ? 1 : 0) + " att=" + std::to_string(attenuation) +
               " file=" + SjisToUtf8(sjisName));
}

// An attenuation of 100 is silence.
void LogAudioVolume(Engine& engine, int target, int attenuation) {
  LogAudio(engine, target, "volume att=" + std::to_string(attenuation));
}
