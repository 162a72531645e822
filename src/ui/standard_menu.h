// The standard menu bar and the font popup that lists the installed fonts.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_state.h"

struct Engine;

// The menu the window starts with (captions in Shift-JIS).
std::vector<MenuNode> StandardMenu(Engine& engine);
// A font popup: the installed fonts above a checked "デフォルト" item.
MenuNode FontPopup(Engine& engine, std::string caption);
// Adds an item for each usable installed font above the "デフォルト" item of the popup; item n
// chooses font choice n.
void FillFontMenu(Engine& engine, MenuNode& popup);
