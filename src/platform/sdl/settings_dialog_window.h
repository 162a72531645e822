// The settings dialogs drawn with Dear ImGui in tool windows of their own: a column of sliders
// closed with its close box or "閉じる", and a list choice with OK and cancel.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_dialog.h"

// The arrows, Enter and Escape (and the controller's keys, which arrive as those) move through
// the slider dialog as slider_dialog_focus.h tells; `say` is given the focused control's text
// whenever the focus or its value changes.
std::vector<int> RunSliderDialogWindow(SDL_Window* owner, const SliderDialog& dialog,
                                       const SlidersMoved& moved,
                                       const std::function<void(const SDL_Event&)>& otherEvent,
                                       const std::function<void(const std::string&)>& say);
std::optional<int> RunChoiceDialogWindow(SDL_Window* owner, const ChoiceDialog& dialog,
                                         const std::function<void(const SDL_Event&)>& otherEvent);
