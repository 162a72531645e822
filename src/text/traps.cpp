#include "text/traps.h"

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "text/text_state.h"
#include "text/wait.h"

namespace {

// Keeps the executor's trap check on while a trap may fire: set again when the public function
// that changed the traps returns, however it returns.
class TrapSlowPath {
 public:
  explicit TrapSlowPath(Engine& engine) : engine_(engine) {}
  ~TrapSlowPath() {
    // CheckTraps looks only at the timer trap while it is on, and a fired trap has no label left.
    const TrapState& traps = engine_.text.traps;
    const Trap& live = traps.timerEnabled ? traps.timer : traps.click;
    SetSlowPath(engine_.script, SlowPath::Traps, !live.label.empty());
  }
  TrapSlowPath(const TrapSlowPath&) = delete;
  TrapSlowPath& operator=(const TrapSlowPath&) = delete;

 private:
  Engine& engine_;
};

// By the trap's state: a stopped trap notes that it fired, an armed one jumps to the label. True
// when it jumped.
bool Fire(Engine& engine, Trap& trap) {
  if (trap.state == TrapArming::FiredWhileStopped) return false;
  if (trap.state == TrapArming::Stopped) {
    trap.state = TrapArming::FiredWhileStopped;
    return false;
  }
  const std::string label = trap.label;
  trap.label.clear();
  JumpToLabel(engine, label);
  return true;
}

// The operand of a trap command: a label arms the trap (true); off, stop and resume act on it.
bool ReadTrapOperand(Engine& engine, Trap& trap, const char* message) {
  if (SkipSpaces(engine) == '*') {
    ReadLabel(engine, trap.label);
    trap.state = TrapArming::Armed;
    return true;
  }
  std::string word;
  ReadToken(engine, word);
  if (word == "off") {
    trap.label.clear();
  } else if (word == "stop") {
    trap.state = TrapArming::Stopped;
  } else if (word == "resume") {
    if (trap.state == TrapArming::FiredWhileStopped && !trap.label.empty()) {
      const std::string label = trap.label;
      trap.label.clear();
      trap.state = TrapArming::Armed;
      JumpToLabel(engine, label);
      return false;
    }
    trap.state = TrapArming::Armed;
  } else {
    ErrorBox(engine, "エラー", message);
  }
  return false;
}

}  // namespace

void CheckTraps(Engine& engine) {
  const TrapSlowPath keep(engine);
  TrapState& traps = engine.text.traps;
  if (traps.timerEnabled) {
    if (!traps.timer.label.empty() &&
        static_cast<int32_t>(engine.platform.Ticks() - traps.timerDeadline) >= 0)
      Fire(engine, traps.timer);
    return;
  }
  Trap& click = traps.click;
  if (click.label.empty()) return;
  InputState& input = engine.input;
  const bool released = engine.platform.RemovePending(MessageKind::LeftButtonUp);
  const bool fires = released || input.leftClick || (input.rightClick && click.onRightClick) ||
                     (click.onSkip && input.skipMode);
  if (!fires || click.state == TrapArming::FiredWhileStopped) return;
  input.leftClick = input.rightClick = false;
  Fire(engine, click);
}

void ClearTraps(Engine& engine) {
  const TrapSlowPath keep(engine);
  engine.text.traps.timer.label.clear();
  engine.text.traps.click.label.clear();
}

void ClearClickTrap(Engine& engine) {
  const TrapSlowPath keep(engine);
  engine.text.traps.click.label.clear();
}

void ClickTrapCommand(Engine& engine, ClickTrapKind kind) {
  const TrapSlowPath keep(engine);
  TrapState& traps = engine.text.traps;
  Trap& click = traps.click;
  const bool arming = ReadTrapOperand(
      engine, click,
      "trap命令のパラメータは、offもしくは*ラベル名もしくはstopもしくはresumeです。");
  if (!arming) return;
  traps.timerEnabled = false;
  switch (kind) {
    case ClickTrapKind::Left:
      click.onRightClick = false;
      click.onSkip = false;
      break;
    case ClickTrapKind::LeftRight:
    case ClickTrapKind::Right:
      click.onRightClick = true;
      click.onSkip = false;
      break;
    case ClickTrapKind::LeftSkip:
      click.onSkip = true;
      break;
    case ClickTrapKind::LeftRightSkip:
      click.onRightClick = true;
      click.onSkip = true;
      break;
  }
  DiscardClickMessages(engine);
}

void TimerTrapCommand(Engine& engine) {
  const TrapSlowPath keep(engine);
  TrapState& traps = engine.text.traps;
  const bool arming = ReadTrapOperand(
      engine, traps.timer,
      "timertrap命令の第一パラメータは、offもしくは*ラベル名もしくはstopもしくはresumeです。");
  if (!arming) return;
  ExpectComma(engine);
  traps.timerDeadline = engine.platform.Ticks() + static_cast<uint32_t>(ReadNumber(engine));
  traps.timerEnabled = true;
}
