/*
 * Runs one dialog in a window of its own, pumping SDL events in a nested loop until there is an
 * outcome. Each round hands the dialog its own events and passes the others to the caller, then
 * draws a frame that may decide the outcome. The id of the running dialog is kept in a variable of
 * the file, so that key events can be addressed to it.
 */
#include "platform/sdl/modal_tool_dialog.h"

#include <utility>

#include "platform/sdl/event_window.h"
#include "platform/sdl/tool_window.h"
#include "platform/stop_signals.h"

namespace {
constexpr int kFrameWaitMs = 20;
Uint32 runningDialogId = 0;
}  // namespace

Uint32 ModalToolDialogId() {
  return runningDialogId;
}

DialogOutcome RunModalToolDialog(SDL_Window* owner, const char* title, int width, int height,
                                 bool closable,
                                 const std::function<void(const SDL_Event&)>& otherEvent,
                                 const std::function<DialogOutcome()>& frame) {
  auto dialog = ToolWindow::Open(title, width, height, 0);
  if (!dialog) return DialogOutcome::Cancelled;
  if (owner) SDL_SetWindowModalFor(dialog->Window(), owner);
  SDL_RaiseWindow(dialog->Window());
  // Put back at the end, so that a dialog opened from within a callback gives the id back to this
  // one.
  const Uint32 enclosingId = std::exchange(runningDialogId, dialog->Id());
  DialogOutcome outcome = DialogOutcome::Open;
  while (outcome == DialogOutcome::Open) {
    if (StopSignalled()) {  // the engine ends at its next message
      outcome = DialogOutcome::Cancelled;
      break;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kFrameWaitMs)) {
      do {
        if (EventWindowId(event) != dialog->Id()) {
          otherEvent(event);
          continue;
        }
        if (closable && event.type == SDL_WINDOWEVENT &&
            event.window.event == SDL_WINDOWEVENT_CLOSE)
          outcome = DialogOutcome::Cancelled;
        dialog->HandleEvent(event);
      } while (SDL_PollEvent(&event));
    }
    dialog->Draw([&] {
      const DialogOutcome drawn = frame();
      // A close box used earlier in this round keeps its Cancelled, whatever the frame returns.
      if (outcome == DialogOutcome::Open) outcome = drawn;
    });
  }
  runningDialogId = enclosingId;
  dialog.reset();
  if (owner) SDL_RaiseWindow(owner);  // the keyboard goes back to the game
  return outcome;
}
