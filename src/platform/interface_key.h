// The keys of the window's own interface (the menu bar and the settings dialogs) as the
// keyboard's arrows, Enter and Escape, and the controller's D-pad, A and B give them.
#pragma once

#include <optional>

#include "platform/pad.h"

enum class InterfaceKey { Up, Down, Left, Right, Enter, Escape };

// A is Enter, B is Escape, the D-pad the arrows; nothing for the other buttons.
std::optional<InterfaceKey> InterfaceKeyOf(PadButton button);
