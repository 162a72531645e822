// The text subsystem's part of the game and run lifetimes.
#pragma once

struct Engine;

// Game start, before the define block: the define-block settings return to their defaults.
void ResetTextForGame(Engine& engine);
// The end of the define block (`game`): the window's face becomes the default face.
void AdoptDefaultFace(Engine& engine);
// Run start: the run-time window values, the page, the modes, the traps and the click cursors;
// the skip and auto modes end.
void ResetTextForRun(Engine& engine);
