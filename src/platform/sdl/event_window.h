// Which window an SDL event belongs to, for routing events between the game window and the
// tool windows.
#pragma once

#include <SDL.h>

// The window id of an input or window event, 0 for events of no window (quit, devices).
Uint32 EventWindowId(const SDL_Event& event);
