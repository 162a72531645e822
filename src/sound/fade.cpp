/*
 * Paces a level change against the clock, with the script held in timed waits between steps.
 */
#include "sound/fade.h"

#include <cstdlib>

#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"

int EffectiveFadeTime(Engine& engine, int ms) {
  return engine.input.skipMode || SkipKeyDown(engine) ? ms / 8 : ms;
}

bool RunFade(Engine& engine, int from, int to, int ms, const std::function<void(int)>& apply) {
  const int distance = std::abs(to - from);
  const int total = distance == 0 || ms <= 0 ? 10 * distance : ms;
  const int direction = to > from ? 1 : -1;
  const uint32_t start = engine.platform.Ticks();
  // Step k ends at k/distance of the whole time, so the steps add up to the fade time.
  for (int k = 1, a = from; a != to; ++k, a += direction) {
    apply(a);
    if (engine.kernel.requests.exit || WaitInterrupted(engine)) return false;
    // Counted from the start, so rounding does not pile up: 100 steps in 250 ms fall due at 2, 5,
    // 7, 10 ms and so on.
    const uint32_t due = start + static_cast<uint32_t>(total * k / distance);
    // The signed difference survives tick wrap-around; a step already late skips its wait.
    if (static_cast<int32_t>(due - engine.platform.Ticks()) > 0) {
      Wait(engine, WaitSpec::Timed(due));
    }
    if (engine.kernel.requests.exit) return false;
  }
  return true;
}
