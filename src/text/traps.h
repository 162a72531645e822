// The click and timer traps: labels the executor jumps to when the player clicks or a time
// passes, tested before every statement.
#pragma once

struct Engine;

// Fires the timer trap or the click trap when its condition holds.
void CheckTraps(Engine& engine);
// Run start: clears both trap labels.
void ClearTraps(Engine& engine);
// Define-block start: clears the click-trap label.
void ClearClickTrap(Engine& engine);
