#include "sound/cd.h"

#include "shell/engine.h"

// The CD subsystem will keep the chosen drive; until then none is chosen.
std::string SelectedCdDrive(const Engine&) {
  return "";
}
