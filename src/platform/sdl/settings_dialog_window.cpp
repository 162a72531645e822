#include "platform/sdl/settings_dialog_window.h"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/modal_tool_dialog.h"
#include "platform/slider_dialog_focus.h"
#include "platform/slider_track.h"

namespace {

constexpr float kVerticalSliderWidth = 44, kVerticalSliderHeight = 160;

// One vertical slider: the label above, the minimum (full volume) at the top, the volume it
// gives (the maximum at full volume) below. The value follows the pointer along the whole track,
// so that its two ends are the two ends of the range.
bool VerticalSlider(const DialogSlider& slider, int& value) {
  ImGui::BeginGroup();
  // Every column's label sits at the same height, the first as those put beside it.
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(slider.label.c_str());
  ImGui::BeginDisabled(!slider.enabled);
  const ImVec2 size(kVerticalSliderWidth, kVerticalSliderHeight);
  // The loud end's word over the track, the quiet end's under it, then the volume itself.
  ImGui::TextUnformatted(slider.lowEndLabel.c_str());
  const ImVec2 top = ImGui::GetCursorScreenPos();
  ImGui::InvisibleButton(("##" + slider.name).c_str(), size);
  const bool active = ImGui::IsItemActive();
  bool moved = false;
  if (active) {
    const int at =
        SliderValueAt(ImGui::GetIO().MousePos.y - top.y, size.y, slider.minimum, slider.maximum);
    moved = at != value;
    value = at;
  }
  const ImGuiStyle& style = ImGui::GetStyle();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 bottom(top.x + size.x, top.y + size.y);
  draw->AddRectFilled(
      top, bottom,
      ImGui::GetColorU32(ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg),
      style.FrameRounding);
  const float thumb = std::max(style.GrabMinSize, 12.0f);
  const float thumbTop =
      top.y + SliderThumbOffset(value, size.y, thumb, slider.minimum, slider.maximum);
  draw->AddRectFilled(ImVec2(top.x + 2, thumbTop), ImVec2(bottom.x - 2, thumbTop + thumb),
                      ImGui::GetColorU32(active ? ImGuiCol_SliderGrabActive : ImGuiCol_SliderGrab),
                      style.GrabRounding);
  ImGui::TextUnformatted(slider.highEndLabel.c_str());
  ImGui::Text("%d", ShownSliderValue(slider, value));
  ImGui::EndDisabled();
  ImGui::EndGroup();
  return moved;
}

bool HorizontalSlider(const DialogSlider& slider, int& value) {
  ImGui::TextUnformatted(slider.label.c_str());
  // The end words stand on the slider's own line, at the height of its text.
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(slider.lowEndLabel.c_str());
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-ImGui::CalcTextSize(slider.highEndLabel.c_str()).x - 12);
  ImGui::BeginDisabled(!slider.enabled);
  const bool moved =
      ImGui::SliderInt(("##" + slider.name).c_str(), &value, slider.minimum, slider.maximum, "%d");
  ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::TextUnformatted(slider.highEndLabel.c_str());
  return moved;
}

// The interface key pressed in this frame, if any.
std::optional<InterfaceKey> PressedKey() {
  static constexpr std::pair<ImGuiKey_, InterfaceKey> kKeys[] = {
      {ImGuiKey_UpArrow, InterfaceKey::Up},     {ImGuiKey_DownArrow, InterfaceKey::Down},
      {ImGuiKey_LeftArrow, InterfaceKey::Left}, {ImGuiKey_RightArrow, InterfaceKey::Right},
      {ImGuiKey_Enter, InterfaceKey::Enter},    {ImGuiKey_KeyPadEnter, InterfaceKey::Enter},
      {ImGuiKey_Escape, InterfaceKey::Escape},
  };
  for (auto [imguiKey, key] : kKeys)
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(imguiKey))) return key;
  return std::nullopt;
}

// A frame around the last item when it has the focus.
void MarkFocus(bool focused) {
  if (!focused) return;
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - 3, min.y - 3), ImVec2(max.x + 3, max.y + 3),
                                      ImGui::GetColorU32(ImGuiCol_NavHighlight), 3, 0, 2);
}

}  // namespace

std::vector<int> RunSliderDialogWindow(SDL_Window* owner, const SliderDialog& dialog,
                                       const SlidersMoved& moved,
                                       const std::function<void(const SDL_Event&)>& otherEvent,
                                       const std::function<void(const std::string&)>& say) {
  SliderDialogFocus focus(dialog);
  std::vector<int>& values = focus.MovedValues();
  bool vertical = false;
  int enabledColumns = 0;
  for (const DialogSlider& slider : dialog.sliders) {
    vertical = vertical || slider.vertical;
    enabledColumns += slider.enabled;
  }
  // Without its music slider the volume dialog is 140 pixels wide.
  const int width = vertical ? 140 + 70 * (enabledColumns - 2) : 360;
  const int height = vertical ? 290 : 110;
  say(focus.OpeningText());
  RunModalToolDialog(owner, dialog.caption.c_str(), width, height, true, otherEvent, [&] {
    // The keys move through the dialog's own focus, not ImGui's.
    ImGui::GetIO().ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    bool changed = false;
    if (const std::optional<InterfaceKey> key = PressedKey()) changed = focus.Press(*key, say);
    for (size_t i = 0; i < dialog.sliders.size(); ++i) {
      const DialogSlider& slider = dialog.sliders[i];
      if (slider.vertical && !slider.enabled) continue;
      if (slider.vertical && i > 0) ImGui::SameLine(0, 26);
      changed |=
          slider.vertical ? VerticalSlider(slider, values[i]) : HorizontalSlider(slider, values[i]);
      MarkFocus(focus.Focus() == static_cast<int>(i));
    }
    if (changed) moved(focus.Values());
    const bool closed = ImGui::Button(kCloseCaption);
    MarkFocus(focus.CloseFocused());
    if (focus.Cancelled()) return DialogOutcome::Cancelled;
    return closed || !focus.Open() ? DialogOutcome::Confirmed : DialogOutcome::Open;
  });
  return focus.Values();
}

std::optional<int> RunChoiceDialogWindow(SDL_Window* owner, const ChoiceDialog& dialog,
                                         const std::function<void(const SDL_Event&)>& otherEvent) {
  int selected = dialog.selected;
  const DialogOutcome outcome =
      RunModalToolDialog(owner, dialog.caption.c_str(), 320, 90, true, otherEvent, [&] {
        ImGui::SetNextItemWidth(-1);
        // `selected` must be a valid index into `entries`, because its text is the closed box's
        // label on every frame. EndCombo belongs only to a BeginCombo that returned true.
        if (ImGui::BeginCombo("##entries", dialog.entries[static_cast<size_t>(selected)].c_str())) {
          for (size_t i = 0; i < dialog.entries.size(); ++i)
            if (ImGui::Selectable(dialog.entries[i].c_str(), static_cast<int>(i) == selected))
              selected = static_cast<int>(i);
          ImGui::EndCombo();
        }
        if (ImGui::Button("OK")) return DialogOutcome::Confirmed;
        ImGui::SameLine();
        if (ImGui::Button("キャンセル")) return DialogOutcome::Cancelled;
        return DialogOutcome::Open;
      });
  if (outcome != DialogOutcome::Confirmed) return std::nullopt;
  return selected;
}
