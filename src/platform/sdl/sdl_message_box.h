// Modal message boxes through SDL's message box.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/platform.h"

// Shows the box over `parent` (may be null) and waits for a button. Closing the box without a
// button gives the box's cancelling answer (No, Cancel or OK). When no box can be shown the
// text goes to stderr and the first button is the answer.
MessageBoxAnswer ShowSdlMessageBox(SDL_Window* parent, const std::string& caption,
                                   const std::string& text, MessageBoxStyle style,
                                   MessageBoxIcon icon);
