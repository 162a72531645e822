// Keeping the window alive while a script runs without waiting (a loop of commands that never
// pumps messages): the executor looks at the window every few milliseconds of real time, so
// that the close button, stop signals and the --timeout limit still work.
#pragma once

struct Engine;

// The --timeout limit has passed on the engine's clock or in real time.
bool TimeoutReached(Engine& engine);
// Called by the executor after each command: every few milliseconds of real time it ends the
// process on timeout and handles a waiting close request; other messages stay queued.
void LookAtWindowIfDue(Engine& engine);
