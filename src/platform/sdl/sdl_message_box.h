// Modal message boxes drawn with Dear ImGui in the interface font, so that Japanese captions,
// texts and buttons are legible: over the dimmed game when its window is shown, else in a
// small window of their own.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/game_window.h"

// Shows the box and waits for a button (Enter or space: the focused one, the first when the box
// opens; Tab and the arrow keys move the focus; Escape: the cancelling one). Closing the box, or
// a stop signal, gives the cancelling answer (No, Cancel or OK). `shown` is the game window when
// it is shown, else null; events of other windows go to `otherEvent`, the box's own key events
// to `keyEvent`. When no box can be shown the first button is the answer.
MessageBoxAnswer ShowSdlMessageBox(GameWindow* shown, const std::string& caption,
                                   const std::string& text, MessageBoxStyle style,
                                   MessageBoxIcon icon,
                                   const std::function<void(const SDL_Event&)>& otherEvent,
                                   const std::function<void(const SDL_Event&)>& keyEvent);
