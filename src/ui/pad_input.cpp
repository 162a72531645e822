/*
 * Turns controller messages into key and wheel messages put ahead of the queue, or into direct
 * actions for buttons without a key. The pad state in the engine's input ties the parts together:
 * presses and releases keep the held buttons there, and stick messages store the deflection.
 * MovePointerWithStick reads that deflection on each later call, so the pointer keeps moving while
 * the stick is held still.
 */
#include "ui/pad_input.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/pad_keys.h"
#include "ui/menu_commands.h"
#include "ui/menu_table.h"
#include "ui/pointer_move.h"

namespace {

constexpr int kStickArrowAt = kStickFull / 2;
// Between a fifth and half of the full push the stick moves the pointer without pressing an arrow
// key.
constexpr int kStickDeadZone = kStickFull / 5;
constexpr int kPointerPixelsPerSecond = 640;
// Limits what one late call can do: a full push moves at most 640 * 50 / 1000 = 32 pixels at once.
constexpr uint32_t kLongestPointerStepMs = 50;
constexpr int kWheelNotch = 120;

// The arrow key of the stick's position: the axis pushed furthest, past half-way.
int StickArrow(int x, int y) {
  // Returns 0 when no arrow applies. On an exact diagonal the vertical arrow wins, since x must be
  // strictly larger to be chosen.
  if (std::max(std::abs(x), std::abs(y)) < kStickArrowAt) return 0;
  if (std::abs(x) > std::abs(y)) return x > 0 ? key::kRight : key::kLeft;
  return y > 0 ? key::kDown : key::kUp;
}

// A key pressed: Enter and Escape type their character too, as on the keyboard.
void PressKey(Engine& engine, int key) {
  // Other keys give 0 and send no character. Escape's key value serves as its character as well.
  const int character = key == key::kEnter ? '\r' : key == key::kEscape ? key : 0;
  if (character)
    engine.platform.PostMessagesFirst({Message{MessageKind::KeyDown, 0, 0, key, {}},
                                       Message{MessageKind::Character, 0, 0, character, {}}});
  else
    engine.platform.PostMessagesFirst({Message{MessageKind::KeyDown, 0, 0, key, {}}});
}

void ReleaseKey(Engine& engine, int key) {
  engine.platform.PostMessagesFirst({Message{MessageKind::KeyUp, 0, 0, key, {}}});
}

void Press(Engine& engine, PadButton button) {
  InputState& input = engine.input;
  // Recorded for every button, even those that send nothing, because Release checks it and other
  // code can look at it.
  input.pad.held |= PadBit(button);
  if (const int key = PadButtonKey(button)) return PressKey(engine, key);
  switch (button) {
    case PadButton::Y:
      engine.platform.PostMessagesFirst({Message{MessageKind::Wheel, 0, 0, kWheelNotch, {}}});
      break;
    case PadButton::Back:
      // Pressing the button again ends the auto mode directly; only starting it goes through the
      // menu command.
      if (input.autoMode)
        input.autoMode = false;
      else
        HandleMenuCommand(engine, menu::kAuto);
      break;
    case PadButton::Start:
      engine.platform.OpenMenuBar();
      break;
    default:  // X is looked at while held (the window erase); the left trigger has no use
      break;
  }
}

void Release(Engine& engine, PadButton button) {
  InputState& input = engine.input;
  // A release without a recorded press is ignored, so no key-up is sent for a key that never went
  // down.
  if (!(input.pad.held & PadBit(button))) return;
  input.pad.held &= ~PadBit(button);
  if (const int key = PadButtonKey(button)) ReleaseKey(engine, key);
}

void MoveStick(Engine& engine, int x, int y) {
  PadState& pad = engine.input.pad;
  // The clock starts when the stick leaves the centre; otherwise the idle time before would count
  // as movement.
  if (pad.stickX == 0 && pad.stickY == 0) pad.lastStickMove = engine.platform.Ticks();
  pad.stickX = std::clamp(x, -kStickFull, kStickFull);
  pad.stickY = std::clamp(y, -kStickFull, kStickFull);
  const int arrow = StickArrow(pad.stickX, pad.stickY);
  // Stick messages that keep the same arrow send nothing, so a held direction is pressed once. A
  // change from right to up presses up and releases right; a return to the centre only releases.
  if (arrow == pad.stickArrow) return;
  const int before = pad.stickArrow;
  pad.stickArrow = arrow;
  if (arrow) PressKey(engine, arrow);
  if (before) ReleaseKey(engine, before);
}

bool ValidButton(int param) {
  return param >= 0 && param < kPadButtonCount;
}

}  // namespace

void HandlePadMessage(Engine& engine, const Message& message) {
  switch (message.kind) {
    case MessageKind::PadDown:
      // The range is checked before the cast, as the number is used to form a bit in the held set.
      if (ValidButton(message.param)) Press(engine, static_cast<PadButton>(message.param));
      break;
    case MessageKind::PadUp:
      if (ValidButton(message.param)) Release(engine, static_cast<PadButton>(message.param));
      break;
    case MessageKind::PadStick:
      MoveStick(engine, message.x, message.y);
      break;
    default:
      break;
  }
}

void MovePointerWithStick(Engine& engine, uint32_t now) {
  PadState& pad = engine.input.pad;
  // Unsigned subtraction keeps the elapsed time right even when the tick counter wraps around.
  const uint32_t elapsed = std::min(now - pad.lastStickMove, kLongestPointerStepMs);
  auto step = [elapsed](int deflection) {
    if (std::abs(deflection) < kStickDeadZone) return 0;
    // Half a push over 50 ms gives 16 pixels. The product is formed in 64 bits and divided last,
    // so small steps are not lost early; the fraction is cut towards zero in both directions.
    return static_cast<int>(static_cast<int64_t>(deflection) * kPointerPixelsPerSecond *
                            static_cast<int64_t>(elapsed) / (kStickFull * 1000));
  };
  const int dx = step(pad.stickX), dy = step(pad.stickY);
  // A slow push moves the pointer once its time makes a whole pixel.
  if (dx == 0 && dy == 0 && elapsed < kLongestPointerStepMs) return;
  // The time counts as used once the pointer moves or 50 ms have passed. A push just at the dead
  // zone makes about 128 pixels a second, so its first pixel comes after about 8 ms.
  pad.lastStickMove = now;
  if (dx == 0 && dy == 0) return;
  const Surface& display = engine.graphics.run.display;
  // The inner max keeps the upper bound at 0 or more, as std::clamp needs, even for a display
  // without a size.
  const int x = std::clamp(engine.input.pointerX + dx, 0, std::max(display.width - 1, 0));
  const int y = std::clamp(engine.input.pointerY + dy, 0, std::max(display.height - 1, 0));
  MovePointerTo(engine, x, y);
}
