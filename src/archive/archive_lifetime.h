// What the archive subsystem starts afresh at every game start: the settings of the define
// block. The parsed indexes last the process; nothing of it lasts only a run.
#pragma once

struct Engine;

void ResetArchiveForGame(Engine& engine);
