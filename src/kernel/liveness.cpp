// Looking at the window from a script that runs without waiting: the timeout and close requests.
#include "kernel/liveness.h"

#include "kernel/engine.h"
#include "kernel/exit.h"

namespace {

// Real milliseconds between looks at the window.
constexpr uint32_t kLookPeriodMs = 5;

}  // namespace

bool TimeoutReached(Engine& engine) {
  const uint32_t limit = engine.kernel.timeoutMs;
  if (!limit) return false;
  return engine.platform.Ticks() >= limit || engine.platform.RealTicks() >= limit;
}

void LookAtWindow(Engine& engine) {
  KernelState& kernel = engine.kernel;
  const uint32_t now = engine.platform.RealTicks();
  if (now - kernel.lastLookMs < kLookPeriodMs) return;
  kernel.lastLookMs = now;
  if (TimeoutReached(engine)) throw ProcessExit{kExitTimeout};
  if (auto request = engine.platform.TakeCloseRequest())
    engine.kernel.hooks.windowProc(engine, *request);
}
