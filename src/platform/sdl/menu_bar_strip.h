// The menu bar drawn with Dear ImGui as a strip along the top of the game window: popups open
// below it, check marks and disabled items as the model says.
#pragma once

#include <optional>
#include <string>

#include "platform/menu_bar.h"

inline constexpr int kMenuStripHeight = 22;  // window pixels

struct MenuBarFrame {
  std::optional<int> chosen;   // the identifier of the item chosen in this frame
  std::string focusedCaption;  // the item the keyboard or the pointer is on, if any (UTF-8)
};

// Draws the strip (inside an ImGui frame). With `takeKeyboard` the keyboard moves into the bar
// (its first menu), as Alt asks.
MenuBarFrame DrawMenuBarStrip(const MenuBarModel& model, bool takeKeyboard);
