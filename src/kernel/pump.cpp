/*
 * Takes at most one message per call and hands it to the registered window procedure; the return
 * value tells a caller whether to go on draining. The key queries merge keyboard and controller.
 */
#include "kernel/pump.h"

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "kernel/liveness.h"
#include "kernel/pad_keys.h"

bool PumpMessageNoSleep(Engine& engine) {
  Platform& platform = engine.platform;
  // Checked before taking a message, so a queue that never empties cannot put off the timeout.
  if (TimeoutReached(engine)) throw ProcessExit{kExitTimeout};
  Message message;
  if (!platform.TakeMessage(message)) return false;
  engine.kernel.hooks.windowProc(engine, message);
  return true;
}

bool PumpPendingMessage(Engine& engine) {
  Message message;
  if (!engine.platform.TakePendingMessage(message)) return false;
  engine.kernel.hooks.windowProc(engine, message);
  return true;
}

bool PumpMessage(Engine& engine) {
  engine.platform.Sleep(2);
  return PumpMessageNoSleep(engine);
}

bool KeyDown(Engine& engine, int key) {
  return engine.platform.KeyDown(key) || PadHoldsKey(engine.input, key);
}

bool SkipKeyDown(Engine& engine) {
  if (!KeyDown(engine, key::kControl)) return false;
  return !engine.kernel.game.ctrlAlt || KeyDown(engine, key::kAlt);
}
