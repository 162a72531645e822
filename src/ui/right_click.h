// What a right click (or Escape) does at a player wait: the action the script configured with
// rmenu, rgosub, rlookback or roff.
#pragma once

#include "kernel/wait_loop.h"

struct Engine;

// Runs the configured right-click action; what it did (the wait ends when it started a
// right-click routine or loaded a game).
RightClickOutcome RunRightClickAction(Engine& engine);
