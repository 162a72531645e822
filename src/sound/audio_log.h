// The audio log (--audio-log FILE): one line per audio action, "MS TARGET ACTION [key=value ...]",
// in UTF-8, each line flushed as it is written so that every kind of exit leaves it complete.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

struct AudioLog {
  FileStream file;  // null without a log
};

struct Engine;

// Starts the log in `path`; false when the file cannot be created.
bool OpenAudioLog(Engine& engine, const std::string& path);
// Writes "MS TARGET ACTION" at the engine's clock; a no-op without a log.
void LogAudio(Engine& engine, int target, std::string_view action);
// The "play" line; `sjisName` is the name as the script gave it.
void LogAudioPlay(Engine& engine, int target, bool loop, int attenuation,
                  std::string_view sjisName);
void LogAudioVolume(Engine& engine, int target, int attenuation);
