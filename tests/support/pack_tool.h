// Runs the vesk-pack authoring tool in a scratch folder, as a game's author would.
#pragma once

#include <string>

#include "support/test_game.h"

struct ToolRun {
  int status;
  std::string out;  // standard output and error together
};

// `args` as on the command line; the tool runs in the folder (the working directory).
ToolRun RunPack(const ScratchDir& dir, const std::string& args);
