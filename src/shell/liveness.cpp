/*
 * Two gates keep the check cheap: calls are counted first, and real time is read once in 256 of
 * them. Past both gates, a timeout throws before a waiting close request is taken and handed to
 * the window procedure.
 */
#include "shell/liveness.h"

#include "shell/engine.h"
#include "shell/exit.h"
#include "shell/window_proc.h"

namespace {

// Commands between reads of the clock, and real milliseconds between looks at the window.
constexpr uint32_t kStatementsPerClockRead = 256;
constexpr uint32_t kLookPeriodMs = 5;

}  // namespace

bool TimeoutReached(Engine& engine) {
  const uint32_t limit = engine.shell.timeoutMs;
  // A limit of 0 means no timeout.
  if (!limit) return false;
  return engine.platform.Ticks() >= limit || engine.platform.RealTicks() >= limit;
}

void LookAtWindowIfDue(Engine& engine) {
  ShellState& shell = engine.shell;
  if (++shell.statementsSinceLook < kStatementsPerClockRead) return;
  shell.statementsSinceLook = 0;
  const uint32_t now = engine.platform.RealTicks();
  if (now - shell.lastLookMs < kLookPeriodMs) return;
  shell.lastLookMs = now;
  if (TimeoutReached(engine)) throw ProcessExit{kExitTimeout};
  if (auto request = engine.platform.TakeCloseRequest()) WindowProc(engine, *request);
}
