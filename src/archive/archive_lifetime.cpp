/*
 * Assigning fresh settings empties the plug-in list; switches and directories stay as set.
 */
#include "archive/archive_lifetime.h"

#include "archive/archive_state.h"
#include "kernel/engine.h"

void ResetArchiveForGame(Engine& engine) {
  engine.archive.game = ArchiveGameSettings{};
}
