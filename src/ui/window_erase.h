// The window erase: the text window is hidden for a while, then comes back as it was.
#pragma once

#include <functional>

struct Engine;

// The system menu's: until the player clicks or presses Space or Escape.
void EraseWindowUntilInput(Engine& engine);
// While `held` stays true (a controller button held down).
void EraseWindowWhile(Engine& engine, const std::function<bool()>& held);
