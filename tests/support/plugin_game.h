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

// A binary PPM picture of the given size, every pixel 0xRRGGBB.
std::string PpmBytes(int width, int height, uint32_t rgb);
