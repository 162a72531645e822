#include "sound/fade.h"

#include <cstdlib>

#include "shell/engine.h"
#include "shell/pump.h"
#include "shell/wait_loop.h"
#include "text/wait.h"

int EffectiveFadeTime(Engine& engine, int ms) {
  return engine.input.skipMode || SkipKeyDown(engine) ? ms / 8 : ms;
}

bool RunFade(Engine& engine, int from, int to, int ms, const std::function<void(int)>& apply) {
  const int distance = std::abs(to - from);
  const int stepMs = distance == 0 || ms <= 0 ? 10 : ms / distance;
  const int direction = to > from ? 1 : -1;
  for (int a = from; a != to; a += direction) {
    apply(a);
    if (engine.shell.requests.exit || WaitInterrupted(engine)) return false;
    WaitTime(engine, stepMs, false);
    if (engine.shell.requests.exit) return false;
  }
  return true;
}
