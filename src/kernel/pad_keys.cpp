/*
 * Translates controller state into key codes. PadHoldsKey checks the stick's arrow first, then
 * runs each held button through PadButtonKey, so the mapping is kept in one place.
 */
#include "kernel/pad_keys.h"

#include "kernel/kernel_state.h"
#include "platform/message.h"

// The enum value is the bit's position: a button with value 3 gives 8. PadHoldsKey relies on the
// same layout when it turns bit numbers back into buttons.
uint32_t PadBit(PadButton button) {
  return 1u << static_cast<int>(button);
}

int PadButtonKey(PadButton button) {
  switch (button) {
    case PadButton::A:
      return key::kEnter;
    case PadButton::B:
      return key::kEscape;
    case PadButton::DpadUp:
      return key::kUp;
    case PadButton::DpadDown:
      return key::kDown;
    case PadButton::DpadLeft:
      return key::kLeft;
    case PadButton::DpadRight:
      return key::kRight;
    case PadButton::LeftShoulder:
      return key::kPageUp;
    case PadButton::RightShoulder:
      return key::kPageDown;
    case PadButton::RightTrigger:
      return key::kControl;
    default:
      return 0;
  }
}

bool PadHoldsKey(const InputState& input, int key) {
  if (key == input.pad.stickArrow && key) return true;
  for (int i = 0; i < kPadButtonCount; ++i)
    if ((input.pad.held & (1u << i)) && PadButtonKey(static_cast<PadButton>(i)) == key) return true;
  return false;
}

bool PadHeld(const InputState& input, PadButton button) {
  return input.pad.held & PadBit(button);
}
