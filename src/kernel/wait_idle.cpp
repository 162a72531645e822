/*
 * Starts from the longest idle sleep and lowers it to the nearest event due; 0 means the next pass
 * is due at once.
 */
#include "kernel/wait_idle.h"

#include <algorithm>

#include "kernel/engine.h"
#include "kernel/wait_loop.h"

namespace {

// The pass rate of a wait that polls: the window timer's period.
constexpr uint32_t kPollingPassMs = 10;

// The signed difference survives the clock's wrap: at 5 and now 0xFFFFFFFB give 10. A time already
// past gives 0.
uint32_t MsUntil(uint32_t at, uint32_t now) {
  const int32_t left = static_cast<int32_t>(at - now);
  return left > 0 ? static_cast<uint32_t>(left) : 0u;
}

}  // namespace

uint32_t WaitIdleMs(Engine& engine, const WaitSpec& spec, uint32_t now, bool tickDue) {
  Platform& platform = engine.platform;
  uint32_t ms = kLongestIdleMs;
  const bool polls =
      spec.until || (spec.eachPass && !spec.nextPass) || (spec.autoEnds && engine.input.autoMode);
  if (polls) ms = kPollingPassMs;
  // The timer is asked only when its tick matters, so an idle wait is not woken at the timer's
  // rate.
  if (polls || tickDue || engine.kernel.hooks.wait.timerTickHasWork(engine))
    if (const auto tick = platform.UntilTimerTick()) ms = std::min(ms, *tick);
  if (spec.nextPass)
    if (const auto at = spec.nextPass()) ms = std::min(ms, MsUntil(*at, now));
  if (spec.refresh)
    if (const auto at = engine.kernel.hooks.wait.nextCellChange(engine, now))
      ms = std::min(ms, MsUntil(*at, now));
  if (spec.deadline) ms = std::min(ms, MsUntil(*spec.deadline, now));
  return ms;
}
