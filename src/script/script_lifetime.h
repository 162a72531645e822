// What the script core starts afresh: at every game start its user commands, arrays, limits,
// aliases, hook labels and define-block switches, and at every run start the call stack and
// what a run is in the middle of.
#pragma once

struct Engine;

void ResetScriptForGame(Engine& engine);
void ResetScriptForRun(Engine& engine);
