// State of the save subsystem: the page-start snapshot, the slot menu's settings, where the
// files go, and the read history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/save_image.h"

struct SaveState {
  bool snapshotOn = true;            // `saveon`/`saveoff`: take page-start snapshots
  std::vector<uint8_t> readHistory;  // one bit per script byte; empty until `kidokuskip`
  std::string saveDirectory;  // where saves, gloval.sav and the logs live; empty = game folder
  // Where every file of this subsystem goes instead when the game folder cannot be written
  // ($XDG_DATA_HOME/vesk/<game id>); empty while the game folder is used.
  std::string dataFolder;

  SaveImage snapshot;              // fields 1-81 at the last page start, the tail once saved
  int snapshotCursor = 0;          // the script position the snapshot was taken at
  int pendingSnapshotCursor = -1;  // a noted page start whose state is not yet copied
  bool tailAppended = false;       // the snapshot's backlog and resume position are filled in

  std::string saveTitle, loadTitle, slotPrefix;  // `savename` (Shift-JIS)
  int slotCount = 9;                             // `savenumber`
  bool gameLoaded = false;                       // `loadgame` restored a game
  // The process: a failed write of a persistent file has been shown to the player; the global
  // variables' file was found damaged and could not be set aside, so it is not replaced.
  bool writeFailureReported = false;
  bool keepDamagedGlobals = false;
};
