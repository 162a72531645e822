// The inside of a message box drawn with Dear ImGui: the icon, the text and the buttons of the
// style. Shared by the box over the game window and the box in a window of its own.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <optional>
#include <string>

#include "platform/platform.h"

// The space the body takes, for sizing a window of its own (uses the shared font atlas).
ImVec2 MessageBoxBodySize(const std::string& text, MessageBoxStyle style);
// Draws the body in the current ImGui window, the button `focused` (an index) marked as the one
// the keys press; the answer once a button is clicked.
std::optional<MessageBoxAnswer> DrawMessageBoxBody(const std::string& text, MessageBoxStyle style,
                                                   MessageBoxIcon icon, size_t focused);
// The answer a key gives: Enter and space press the focused button (the first when the box
// opens), Escape the cancelling (last) one; Tab, Shift+Tab and the arrow keys move the focus.
// Taken from the key event itself, so that a press and release within one frame still count.
std::optional<MessageBoxAnswer> AnswerForKey(const SDL_Event& event, MessageBoxStyle style,
                                             size_t& focused);
