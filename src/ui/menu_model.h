// The menu bar as the player sees it: the engine's menu with check marks and disabled items
// following the engine's state, handed to the window whenever it changes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/menu_bar.h"

struct Engine;

MenuBarModel BuildMenuBarModel(const Engine& engine);
// Gives the window the current model when it differs from what the window shows.
void RefreshMenuBar(Engine& engine);
// The command of the item a player reaches through the captions of `path`, "/" between them
// ("設定/音量"): nothing when the bar is not shown, a caption is missing, or the item is a popup
// or cannot be chosen.
std::optional<int> MenuItemAtPath(const MenuBarModel& model, std::string_view path);
