// A game folder whose runs record the audio log and the mixed output, for the sound tests.
#pragma once

#include <string>
#include <vector>

#include "support/script_runner.h"

struct SoundGame {
  ScratchDir dir;
  // Runs the script (UTF-8) in the folder with --audio-log and --audio-out in effect, and the
  // player's scripted input (docs/automation.md) when given.
  ScriptRun Run(const std::string& script, const std::string& input = "");
  // The audio log's lines, and the same without their times.
  std::vector<std::string> Log() const;
  std::vector<std::string> Actions() const;
  // The left channel of the mixed output.
  std::vector<int16_t> Output() const;
};

// The time (ms) of the first log line that contains `text` after its time, or -1.
int TimeOf(const std::vector<std::string>& log, const std::string& text);
