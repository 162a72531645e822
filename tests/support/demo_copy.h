// A fresh copy of the built demo game in a scratch folder: only what the build makes, since a
// play of the built folder itself may have left saves and settings there.
#pragma once

#include "support/test_game.h"

struct DemoCopy {
  ScratchDir scratch;
  DemoCopy();
  const std::string& Path() const { return scratch.Path(); }
};
