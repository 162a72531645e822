#include "platform/sdl/sdl_message_box.h"

#include <imgui.h>

#include <optional>

#include "platform/sdl/event_window.h"
#include "platform/sdl/message_box_body.h"
#include "platform/sdl/tool_window.h"
#include "platform/stop_signals.h"

namespace {

// Bounds the wait for an event, so an idle box is still redrawn and a stop signal is noticed
// within about this time.
constexpr int kFrameWaitMs = 20;
constexpr int kOwnWindowMargin = 16;

struct BoxContent {
  const std::string& caption;
  const std::string& text;
  MessageBoxStyle style;
  MessageBoxIcon icon;
  const std::function<void(const SDL_Event&)>& keyEvent;
  size_t focused = 0;  // the button the keys press
};

// The answer a key event of the box gives; the box's owner sees the event too.
std::optional<MessageBoxAnswer> KeyAnswer(BoxContent& box, const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) box.keyEvent(event);
  return AnswerForKey(event, box.style, box.focused);
}

// The box as an ImGui modal window centred over the game, which it dims.
std::optional<MessageBoxAnswer> DrawOverGame(const BoxContent& box) {
  const std::string id = box.caption + "##message-box";
  // The dimming is drawn when the frame ends, so it is set in the style rather than pushed.
  ImGui::GetStyle().Colors[ImGuiCol_ModalWindowDimBg] = ImVec4(0, 0, 0, 0.55f);
  ImGui::OpenPopup(id.c_str());
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(
      {viewport->Pos.x + viewport->Size.x / 2, viewport->Pos.y + viewport->Size.y / 2},
      ImGuiCond_Always, {0.5f, 0.5f});
  std::optional<MessageBoxAnswer> answer;
  // The box itself is opaque: only the dimmed game around it shows.
  ImVec4 background = ImGui::GetStyleColorVec4(ImGuiCol_PopupBg);
  background.w = 1;
  ImGui::PushStyleColor(ImGuiCol_PopupBg, background);
  if (ImGui::BeginPopupModal(id.c_str(), nullptr,
                             ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings)) {
    answer = DrawMessageBoxBody(box.text, box.style, box.icon, box.focused);
    ImGui::EndPopup();
  }
  ImGui::PopStyleColor();
  return answer;
}

// Waits for the box's answer. `handle` takes every event and may give an answer; `draw` draws
// one frame and may give one.
template <typename Handle, typename Draw>
MessageBoxAnswer Run(const BoxContent& box, Handle handle, Draw draw) {
  std::optional<MessageBoxAnswer> answer;
  while (!answer) {
    if (StopSignalled()) return LastButton(box.style);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kFrameWaitMs)) {
      do {
        if (auto chosen = handle(event)) answer = chosen;
      } while (SDL_PollEvent(&event));
    }
    if (auto chosen = draw()) answer = answer ? answer : chosen;
  }
  return *answer;
}

MessageBoxAnswer ShowOverGame(GameWindow& window, BoxContent& box,
                              const std::function<void(const SDL_Event&)>& otherEvent) {
  auto handle = [&](const SDL_Event& event) -> std::optional<MessageBoxAnswer> {
    if (EventWindowId(event) != window.Id()) {
      otherEvent(event);
      return std::nullopt;
    }
    // The box is modal: the game window's close button waits until it is answered.
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_CLOSE)
      window.HandleOverlayEvent(event);
    return KeyAnswer(box, event);
  };
  const MessageBoxAnswer answer = Run(box, handle, [&] {
    std::optional<MessageBoxAnswer> chosen;
    window.Repaint([&] { chosen = DrawOverGame(box); });
    return chosen;
  });
  window.Repaint();
  return answer;
}

MessageBoxAnswer ShowInOwnWindow(BoxContent& box,
                                 const std::function<void(const SDL_Event&)>& otherEvent) {
  const ImVec2 body = MessageBoxBodySize(box.text, box.style);
  auto dialog =
      ToolWindow::Open(box.caption.c_str(), static_cast<int>(body.x) + 2 * kOwnWindowMargin,
                       static_cast<int>(body.y) + 2 * kOwnWindowMargin, SDL_WINDOW_ALWAYS_ON_TOP);
  if (!dialog) return FirstButton(box.style);
  SDL_RaiseWindow(dialog->Window());
  auto handle = [&](const SDL_Event& event) -> std::optional<MessageBoxAnswer> {
    if (EventWindowId(event) != dialog->Id()) {
      otherEvent(event);
      return std::nullopt;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
      return LastButton(box.style);
    dialog->HandleEvent(event);
    return KeyAnswer(box, event);
  };
  return Run(box, handle, [&] {
    std::optional<MessageBoxAnswer> chosen;
    dialog->Draw([&] { chosen = DrawMessageBoxBody(box.text, box.style, box.icon, box.focused); });
    return chosen;
  });
}

}  // namespace

MessageBoxAnswer ShowSdlMessageBox(GameWindow* shown, const std::string& caption,
                                   const std::string& text, MessageBoxStyle style,
                                   MessageBoxIcon icon,
                                   const std::function<void(const SDL_Event&)>& otherEvent,
                                   const std::function<void(const SDL_Event&)>& keyEvent) {
  BoxContent box{caption, text, style, icon, keyEvent};
  if (shown) return ShowOverGame(*shown, box, otherEvent);
  return ShowInOwnWindow(box, otherEvent);
}
