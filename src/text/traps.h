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

enum class ClickTrapKind { Left, LeftRight, Right, LeftSkip, LeftRightSkip };
// `trap`, `lr_trap`, `r_trap`, `trap2`, `lr_trap2`: reads *label, off, stop or resume.
void ClickTrapCommand(Engine& engine, ClickTrapKind kind);
// `timertrap`: reads *label and ms, or off, stop or resume.
void TimerTrapCommand(Engine& engine);
