// State of the save subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SaveState {
  bool snapshotOn = true;            // `saveon`/`saveoff`: take page-start snapshots
  std::vector<uint8_t> readHistory;  // one bit per script byte; empty until `kidokuskip`
  std::string saveDirectory;         // where gloval.sav and the logs live; empty = game folder
};
