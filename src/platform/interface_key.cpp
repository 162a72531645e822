/*
 * A stateless switch turns controller buttons into the keys MenuBarWalk::Press takes, so that one
 * walk can serve the pad as well as the keyboard.
 */
#include "platform/interface_key.h"

std::optional<InterfaceKey> InterfaceKeyOf(PadButton button) {
  switch (button) {
    case PadButton::A:
      return InterfaceKey::Enter;
    case PadButton::B:
      return InterfaceKey::Escape;
    case PadButton::DpadUp:
      return InterfaceKey::Up;
    case PadButton::DpadDown:
      return InterfaceKey::Down;
    case PadButton::DpadLeft:
      return InterfaceKey::Left;
    case PadButton::DpadRight:
      return InterfaceKey::Right;
    default:
      return std::nullopt;
  }
}
