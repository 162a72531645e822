// The window erase of the system menu: the text window is hidden until the player clicks or
// presses Space or Escape, then comes back as it was.
#pragma once

struct Engine;

void EraseWindowUntilInput(Engine& engine);
