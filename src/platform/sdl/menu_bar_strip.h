// The menu bar drawn with Dear ImGui as a strip along the top of the game window: popups open
// below it, check marks and disabled items as the model says.
#pragma once

#include <optional>

#include "platform/menu_bar.h"

inline constexpr int kMenuStripHeight = 22;  // window pixels

// Draws the strip (inside an ImGui frame); the identifier of the item chosen in this frame.
// With `takeKeyboard` the keyboard moves into the bar (its first menu), as Alt asks.
std::optional<int> DrawMenuBarStrip(const MenuBarModel& model, bool takeKeyboard);
