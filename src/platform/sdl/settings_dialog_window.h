// The settings dialogs drawn with Dear ImGui in tool windows of their own: a column of sliders
// closed with its close box or "閉じる", and a list choice with OK and cancel.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/settings_dialog.h"

std::vector<int> RunSliderDialogWindow(SDL_Window* owner, const SliderDialog& dialog,
                                       const SlidersMoved& moved,
                                       const std::function<void(const SDL_Event&)>& otherEvent);
std::optional<int> RunChoiceDialogWindow(SDL_Window* owner, const ChoiceDialog& dialog,
                                         const std::function<void(const SDL_Event&)>& otherEvent);
