// What a right click (or Escape) does at a player wait: the action the script configured with
// rmenu, rgosub, rlookback or roff.
#pragma once

struct Engine;

// Runs the configured right-click action; true when the wait must end (a right-click routine
// was started, or the game was ended or loaded).
bool RunRightClickAction(Engine& engine);
