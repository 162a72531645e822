// A scratch game folder holding the sample plug-ins (as NAME.so, named "NAME.dll" by scripts)
// and the test plug-ins, and small files the plug-ins read.
#pragma once

#include <string>

#include "support/script_runner.h"

struct PluginGame {
  ScratchDir dir;
  PluginGame();
  ScriptRun Run(const std::string& define, const std::string& body) const;
};

// A game using every sample plug-in written into `dir`: one-shot fill, a background read out of
// game.tar by the unarchiver, a PPM sprite at (600, 440), a snow layer (flakes from (5, 3) on,
// 30 ms a step) and the wipe effect, then a 100 ms wait.
void WriteShowcaseGame(const ScratchDir& dir);

// A binary PPM picture of the given size, every pixel 0xRRGGBB.
std::string PpmBytes(int width, int height, uint32_t rgb);
