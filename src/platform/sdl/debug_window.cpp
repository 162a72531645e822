/*
 * Shows the trace text and the stepping check box in an ImGui tool window. New text only marks a
 * redraw as pending unless stepping is on or the interval has passed, so the owner has to keep
 * calling DrawIfDue() for the last text to appear.
 */
#include "platform/sdl/debug_window.h"

#include <imgui.h>

namespace {

constexpr Uint32 kRedrawIntervalMs = 50;

}  // namespace

std::unique_ptr<DebugWindow> DebugWindow::Open() {
  auto window = ToolWindow::Open("デバッグウィンドウ", 520, 360, SDL_WINDOW_RESIZABLE);
  if (!window) return nullptr;
  std::unique_ptr<DebugWindow> debug(new DebugWindow(std::move(window)));
  debug->Draw();
  return debug;
}

void DebugWindow::SetTrace(const std::string& utf8) {
  trace_ = utf8;
  pending_ = true;
  if (stepChecked_)
    Draw();
  else
    DrawIfDue();
}

void DebugWindow::HandleEvent(const SDL_Event& event) {
  window_->HandleEvent(event);
  Draw();
}

void DebugWindow::DrawIfDue() {
  // The unsigned difference stays right when the tick counter wraps to 0.
  if (pending_ && SDL_GetTicks() - lastDraw_ >= kRedrawIntervalMs) Draw();
}

void DebugWindow::Draw() {
  window_->Draw([this] {
    ImGui::Checkbox("ステップ実行", &stepChecked_);
    ImGui::Separator();
    ImGui::BeginChild("trace", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::TextUnformatted(trace_.data(), trace_.data() + trace_.size());
    ImGui::EndChild();
  });
  pending_ = false;
  lastDraw_ = SDL_GetTicks();
}
