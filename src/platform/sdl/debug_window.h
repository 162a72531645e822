// The debug window "デバッグウィンドウ": the trace of the command about to run and the variable
// accesses, and the "ステップ実行" check box. Trace updates arrive with every command, so they
// are drawn at most every few tens of milliseconds (at once while stepping).
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/tool_window.h"

class DebugWindow {
 public:
  // Nothing when the window cannot be made.
  static std::unique_ptr<DebugWindow> Open();

  Uint32 Id() const { return window_->Id(); }
  bool StepChecked() const { return stepChecked_; }
  void SetTrace(const std::string& utf8);
  // An input or window event of this window; it is drawn again at once.
  void HandleEvent(const SDL_Event& event);
  // Draws a pending trace update once its time has come.
  void DrawIfDue();

 private:
  explicit DebugWindow(std::unique_ptr<ToolWindow> window) : window_(std::move(window)) {}
  void Draw();

  std::unique_ptr<ToolWindow> window_;
  std::string trace_;
  bool stepChecked_ = false;
  bool pending_ = false;
  Uint32 lastDraw_ = 0;
};
