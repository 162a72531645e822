// Keeping the window alive while a script runs without waiting (a loop of commands that never
// pumps messages): the executor looks at the window every few milliseconds of real time, so
// that the close button, stop signals and the --timeout limit still work.
#pragma once

#include <cstdint>

#include "kernel/engine.h"

// Commands between reads of the clock.
inline constexpr uint32_t kStatementsPerClockRead = 256;

// The --timeout limit has passed on the engine's clock or in real time.
bool TimeoutReached(Engine& engine);
// Every few milliseconds of real time: ends the process on timeout and handles a waiting close
// request; other messages stay queued.
void LookAtWindow(Engine& engine);
// Called by the executor after each command: every kStatementsPerClockRead commands it reads
// the clock and may look at the window. Returns whether it did, since a close request handled
// there can change what the executor must do next.
inline bool LookAtWindowIfDue(Engine& engine) {
  if (++engine.kernel.statementsSinceLook < kStatementsPerClockRead) return false;
  engine.kernel.statementsSinceLook = 0;
  LookAtWindow(engine);
  return true;
}
