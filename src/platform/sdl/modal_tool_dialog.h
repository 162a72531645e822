// The modal loop shared by the dialogs that are tool windows of their own (text entry, the
// settings dialogs): events of other windows go on to the owner, the dialog draws each frame.
#pragma once

#include <SDL.h>

#include <functional>

enum class DialogOutcome { Open, Confirmed, Cancelled };

// Runs until `frame` (the ImGui calls of one frame) returns an outcome other than Open, the
// close box is used (Cancelled, when `closable`) or a stop signal comes (Cancelled).
DialogOutcome RunModalToolDialog(SDL_Window* owner, const char* title, int width, int height,
                                 bool closable,
                                 const std::function<void(const SDL_Event&)>& otherEvent,
                                 const std::function<DialogOutcome()>& frame);
// The window of the modal dialog running now, 0 when none runs: the controller's keys go there.
Uint32 ModalToolDialogId();
