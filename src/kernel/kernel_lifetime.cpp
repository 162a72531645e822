/*
 * Resets the kernel's state at the start of a game or a run.
 */
#include "kernel/kernel_lifetime.h"

#include "kernel/engine.h"

void ResetKernelForGame(Engine& engine) {
  KernelState& kernel = engine.kernel;
  kernel.game = KernelGameSettings{};
  // Tested before the flag is set below, so the first game keeps menuHidden.
  if (kernel.fullResetDone) engine.input.menuHidden = false;
  kernel.requests.fullReset = false;
  kernel.fullResetDone = true;
}

void ResetKernelForRun(Engine& engine) {
  engine.kernel.requests.pendingRestart = false;
  engine.input.skipMode = false;
  engine.input.autoMode = false;
}
