/*
 * Passes the restart to the registered hook, which must be set.
 */
#include "kernel/run_restart.h"

#include "kernel/engine.h"

void RestartRun(Engine& engine) {
  engine.kernel.hooks.restartRun(engine);
}
