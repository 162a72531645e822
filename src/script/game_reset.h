// What the script core resets at every game start: user commands, arrays, limits, aliases,
// hook labels and the define-block switches of this subsystem.
#pragma once

struct Engine;

void ResetScriptForGame(Engine& engine);
