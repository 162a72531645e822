#include "platform/sdl/text_entry_dialog.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/sdl/event_window.h"
#include "platform/sdl/tool_window.h"
#include "platform/stop_signals.h"

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 72;
constexpr int kFrameWaitMs = 20;
constexpr float kButtonsWidth = 130;

enum class Outcome { Open, Confirmed, Cancelled };

}  // namespace

std::optional<std::string> RunTextEntryDialog(
    SDL_Window* owner, const std::string& title, const std::string& prompt,
    const std::string& initial, const std::function<void(const SDL_Event&)>& otherEvent) {
  auto dialog = ToolWindow::Open(title.c_str(), kWidth, kHeight, 0);
  if (!dialog) return std::nullopt;
  if (owner) SDL_SetWindowModalFor(dialog->Window(), owner);
  SDL_RaiseWindow(dialog->Window());

  std::string text = initial;
  Outcome outcome = Outcome::Open;
  bool focusField = true;
  while (outcome == Outcome::Open) {
    if (StopSignalled()) {  // the engine ends at its next message
      outcome = Outcome::Cancelled;
      break;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kFrameWaitMs)) {
      do {
        if (EventWindowId(event) != dialog->Id()) {
          otherEvent(event);
          continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
          outcome = Outcome::Cancelled;
        dialog->HandleEvent(event);
      } while (SDL_PollEvent(&event));
    }
    dialog->Draw([&] {
      ImGui::TextUnformatted(prompt.c_str());
      if (focusField) ImGui::SetKeyboardFocusHere();
      focusField = false;
      ImGui::SetNextItemWidth(-kButtonsWidth);
      if (ImGui::InputText("##entry", &text, ImGuiInputTextFlags_EnterReturnsTrue))
        outcome = Outcome::Confirmed;
      ImGui::SameLine();
      if (ImGui::Button("決定")) outcome = Outcome::Confirmed;
      ImGui::SameLine();
      if (ImGui::Button("キャンセル") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)))
        outcome = Outcome::Cancelled;
    });
  }
  dialog.reset();
  if (owner) SDL_RaiseWindow(owner);  // the keyboard goes back to the game
  if (outcome == Outcome::Cancelled) return std::nullopt;
  return text;
}
