// The modal one-line text entry: a prompt, an entry field, "決定" and "キャンセル" (Enter and
// Escape do the same).
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

// Runs the dialog over `owner` until the player confirms (the text, UTF-8) or, when
// `cancellable`, cancels (nothing). A `size` places the dialog, the field and the button. Events of
// other windows go to `otherEvent`, so the owner can repaint meanwhile.
std::optional<std::string> RunTextEntryDialog(
    SDL_Window* owner, const std::string& title, const std::string& prompt,
    const std::string& initial, bool cancellable, std::optional<TextEntrySize> size,
    const std::function<void(const SDL_Event&)>& otherEvent);
