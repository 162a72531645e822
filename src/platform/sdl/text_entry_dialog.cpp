/*
 * Asks for one line of text in a modal tool window. RunModalToolDialog calls the lambda once per
 * frame; it redraws the prompt, field and buttons and returns the outcome, while the text and the
 * focus flag live outside it between frames.
 */
#include "platform/sdl/text_entry_dialog.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "platform/sdl/modal_tool_dialog.h"

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 72;
constexpr float kButtonsWidth = 130;

}  // namespace

std::optional<std::string> RunTextEntryDialog(
    SDL_Window* owner, const std::string& title, const std::string& prompt,
    const std::string& initial, bool cancellable, std::optional<TextEntrySize> size,
    const std::function<void(const SDL_Event&)>& otherEvent) {
  // A given size is raised to at least 120 by 60, so 80 by 40 opens as 120 by 60.
  const int width = size ? std::max(size->width, 120) : kWidth;
  const int height = size ? std::max(size->height, 60) : kHeight;
  std::string text = initial;
  bool focusField = true;
  const DialogOutcome outcome =
      RunModalToolDialog(owner, title.c_str(), width, height, cancellable, otherEvent, [&] {
        ImGui::TextUnformatted(prompt.c_str());
        // Only on the first frame; asking every time would pull the keyboard back from the
        // buttons.
        if (focusField) ImGui::SetKeyboardFocusHere();
        focusField = false;
        // The negative default keeps 130 free at the right for the buttons.
        ImGui::SetNextItemWidth(size ? static_cast<float>(size->fieldWidth) : -kButtonsWidth);
        DialogOutcome result = DialogOutcome::Open;
        if (ImGui::InputText("##entry", &text, ImGuiInputTextFlags_EnterReturnsTrue))
          result = DialogOutcome::Confirmed;
        if (size)
          ImGui::SameLine(static_cast<float>(size->buttonLeft));
        else
          ImGui::SameLine();
        if (ImGui::Button("決定")) result = DialogOutcome::Confirmed;
        if (!cancellable) return result;
        ImGui::SameLine();
        // Checked last, so cancelling wins over an Enter in the same frame.
        if (ImGui::Button("キャンセル") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)))
          result = DialogOutcome::Cancelled;
        return result;
      });
  if (outcome == DialogOutcome::Cancelled) return std::nullopt;
  return text;
}
