/*
 * Keeps the display flags in engine.input in step with the platform's window and carries out a
 * close. Both switches hold displayChange up across the platform call and lower it before they
 * return. A close request either restarts the timer it stopped or leaves through a ProcessExit
 * exception.
 */
#include "kernel/window_requests.h"

#include "kernel/engine.h"
#include "kernel/exit.h"

namespace {

void PostPointerMoveToTop(Engine& engine) {
  engine.platform.PostMessage(Message{MessageKind::MouseMove, 0, 1, 0, {}});
}

}  // namespace

void SwitchToFullScreen(Engine& engine) {
  InputState& input = engine.input;
  if (input.fullScreen) return;
  input.displayChange = true;
  // When the platform refuses, only displayChange needs undoing, as the other flags are set after
  // success.
  if (!engine.platform.SetFullScreen(true)) {
    input.displayChange = false;
    return;
  }
  input.fullScreen = true;
  input.menuHidden = true;
  PostPointerMoveToTop(engine);
  input.displayChange = false;
}

void SwitchToWindow(Engine& engine) {
  InputState& input = engine.input;
  // Comes before the early return, so the menu flag is cleared even when already in a window.
  input.menuHidden = false;
  if (!input.fullScreen) return;
  input.fullScreen = false;
  input.displayChange = true;
  engine.platform.SetFullScreen(false);
  PostPointerMoveToTop(engine);
  input.displayChange = false;
}

bool AskYesNo(Engine& engine, const char* caption, const char* text) {
  return engine.platform.ShowMessageBox(caption, text, MessageBoxStyle::YesNo,
                                        MessageBoxIcon::Question) == MessageBoxAnswer::Yes;
}

void HandleCloseRequest(Engine& engine) {
  engine.platform.StopTimer();
  if (engine.kernel.closeConfirmation && !AskYesNo(engine, "終了確認", "終了しますか？")) {
    engine.platform.StartTimer(10);
    return;
  }
  EndAsClosed(engine);
}

void EndAsClosed(Engine& engine) {
  engine.kernel.requests.exit = true;
  engine.input.autoMode = false;
  engine.input.skipMode = false;
  if (engine.kernel.instanceLock) engine.kernel.instanceLock->Release();
  throw ProcessExit{0};
}
