#include "text/traps.h"

#include "script/labels.h"
#include "shell/engine.h"

namespace {

// By the trap's state: 2 waits, 1 becomes 2, 0 jumps to the label. True when it jumped.
bool Fire(Engine& engine, Trap& trap) {
  if (trap.state == 2) return false;
  if (trap.state == 1) {
    trap.state = 2;
    return false;
  }
  const std::string label = trap.label;
  trap.label.clear();
  JumpToLabel(engine, label);
  return true;
}

}  // namespace

void CheckTraps(Engine& engine) {
  TrapState& traps = engine.text.traps;
  if (traps.timerEnabled) {
    if (!traps.timer.label.empty() && engine.platform.Ticks() >= traps.timerDeadline)
      Fire(engine, traps.timer);
    return;
  }
  Trap& click = traps.click;
  if (click.label.empty()) return;
  InputState& input = engine.input;
  const bool fires = (click.onSkip && input.skipMode) || input.leftClick ||
                     (input.rightClick && (click.onRightClick || click.onRightClick2));
  if (!fires || click.state == 2) return;
  input.leftClick = input.rightClick = false;
  Fire(engine, click);
}

void ClearTraps(Engine& engine) {
  engine.text.traps.timer.label.clear();
  engine.text.traps.click.label.clear();
}

void ClearClickTrap(Engine& engine) {
  engine.text.traps.click.label.clear();
}
