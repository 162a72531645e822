// The menu bar as the player sees it: the engine's menu with check marks and disabled items
// following the engine's state, handed to the window whenever it changes.
#pragma once

#include "platform/menu_bar.h"

struct Engine;

MenuBarModel BuildMenuBarModel(const Engine& engine);
// Gives the window the current model when it differs from what the window shows.
void RefreshMenuBar(Engine& engine);
