#include "kernel/wait_loop.h"

#include <algorithm>
#include <utility>

#include "kernel/engine.h"
#include "kernel/pad_keys.h"
#include "kernel/pump.h"
#include "kernel/wait_idle.h"

namespace {

// The auto mode ends a wait once the page's time has passed and no voice is playing any more.
bool AutoModeDue(Engine& engine, uint32_t start, uint32_t now) {
  const WaitOwners& owners = engine.kernel.hooks.wait;
  if (owners.voicePlaying(engine)) return false;
  return static_cast<int64_t>(now) - start >= owners.autoModeDelay(engine);
}

bool Reached(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) >= 0;
}

// One loop's pass over the message just handled (if any); the end it brings, if it brings one.
class WaitPass {
 public:
  WaitPass(Engine& engine, const WaitSpec& spec) : engine_(engine), spec_(spec) {}

  std::optional<WaitResult> AfterMessage(bool handled) {
    InputState& input = engine_.input;
    if (spec_.releaseEnds && handled && input.lastMessage == MessageKind::LeftButtonUp)
      return WaitResult{WaitEnd::Click};
    if (spec_.clickEnds && input.leftClick) {
      input.leftClick = false;
      return WaitResult{WaitEnd::Click};
    }
    if (spec_.skipEnds && SkipKeyDown(engine_)) return WaitResult{WaitEnd::SkipKey};
    if (spec_.enterReleaseEnds) {
      const bool enter = KeyDown(engine_, key::kEnter);
      if (enterDown_ && !enter) return WaitResult{WaitEnd::Click};
      enterDown_ = enter;
    }
    if (spec_.skipEnds && input.skipMode) return WaitResult{WaitEnd::SkipMode};
    if (handled && input.lastMessage == MessageKind::KeyDown &&
        std::ranges::find(spec_.keys, input.lastKeyDown) != spec_.keys.end())
      return WaitResult{WaitEnd::Key, input.lastKeyDown};
    // Where the system menu can open, the controller's X hides the text window while held.
    if (spec_.rightClickRoutes && PadHeld(input, PadButton::X))
      engine_.kernel.hooks.wait.eraseWindowWhile(
          engine_, [this] { return PadHeld(engine_.input, PadButton::X); });
    if (auto end = RightClick()) return end;
    return Wheel(handled);
  }

 private:
  std::optional<WaitResult> RightClick() {
    InputState& input = engine_.input;
    if (spec_.rightClickEnds && input.rightClick) {
      input.rightClick = false;
      return WaitResult{WaitEnd::RightClick};
    }
    if (!spec_.rightClickRoutes) return std::nullopt;
    if (!input.rightClick && !KeyDown(engine_, key::kEscape)) return std::nullopt;
    const RightClickOutcome outcome = engine_.kernel.hooks.wait.rightClick(engine_);
    if (outcome == RightClickOutcome::None) return std::nullopt;
    return WaitResult{WaitEnd::RightClick, 0, outcome};
  }

  std::optional<WaitResult> Wheel(bool handled) {
    InputState& input = engine_.input;
    if (!handled || input.lastMessage != MessageKind::Wheel) return std::nullopt;
    if (spec_.wheelEnds) return WaitResult{WaitEnd::Wheel, input.lastKey};
    if (spec_.wheelRoutes && input.lastKey > 0) {
      input.lastMessage = MessageKind::Timer;
      engine_.kernel.hooks.wait.wheelForward(engine_);
    }
    return std::nullopt;
  }

  Engine& engine_;
  const WaitSpec& spec_;
  bool enterDown_ = false;
};

}  // namespace

WaitSpec WaitSpec::Timed(uint32_t deadline) {
  WaitSpec spec;
  spec.deadline = deadline;
  return spec;
}

WaitSpec WaitSpec::Until(std::function<bool()> condition) {
  WaitSpec spec;
  spec.until = std::move(condition);
  return spec;
}

WaitSpec WaitSpec::PlayerClick() {
  WaitSpec spec;
  spec.playerWait = true;
  spec.clickEnds = spec.rightClickEnds = true;
  return spec;
}

WaitSpec WaitSpec::TimedClickCuts(uint32_t deadline) {
  WaitSpec spec = Timed(deadline);
  spec.clickEnds = spec.skipEnds = true;
  return spec;
}

bool WaitInterrupted(const Engine& engine) {
  const LifetimeRequests& r = engine.kernel.requests;
  return r.restart || r.pendingRestart || r.fullReset || r.exit;
}

WaitResult Wait(Engine& engine, const WaitSpec& spec) {
  Platform& platform = engine.platform;
  const PlayerWait waitingFor(platform, spec.playerWait);
  const uint32_t start = platform.Ticks();
  WaitPass pass(engine, spec);
  // A right click here may start the right-click routine, whose return goes onto the call
  // stack: the page start noted before the wait is copied first, so that a save made in the
  // routine or after it resumes where the page began, with the call stack it had there.
  if (spec.rightClickRoutes) engine.kernel.hooks.wait.settlePageStart(engine);
  // The script ran before the wait began, so the first tick is due whatever else it finds.
  bool tickDue = true;
  for (;;) {
    if (WaitInterrupted(engine)) return {WaitEnd::Interrupted};
    const uint32_t now = platform.Ticks();
    if (spec.deadline && Reached(now, *spec.deadline)) return {WaitEnd::Deadline};
    if (spec.autoEnds && engine.input.autoMode && AutoModeDue(engine, start, now))
      return {WaitEnd::Auto};
    if (spec.until && spec.until()) return {WaitEnd::Condition};
    // While the auto mode turns the pages the player is not asked for anything: scripted input
    // waits for the next wait that needs the player (or comes by time).
    platform.SetPlayerWaiting(spec.playerWait && !(spec.autoEnds && engine.input.autoMode));
    platform.PauseBeforeMessage(spec.sleepMs, WaitIdleMs(engine, spec, now, tickDue));
    if (spec.deadlineEndsPause && Reached(platform.Ticks(), *spec.deadline))
      return {WaitEnd::Deadline};
    const bool handled = PumpMessageNoSleep(engine);
    if (handled) tickDue = engine.input.lastMessage != MessageKind::Timer;
    if (auto end = pass.AfterMessage(handled)) return *end;
    if (WaitInterrupted(engine)) return {WaitEnd::Interrupted};
    if (spec.refresh) engine.kernel.hooks.wait.refreshScreen(engine);
    if (spec.eachPass) spec.eachPass(platform.Ticks());
  }
}
