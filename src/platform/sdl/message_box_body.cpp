/*
 * Supplies the inside of a message box: its size, its drawing and its keyboard handling. ButtonsOf
 * is the shared source for all three, so the measured width, the drawn row and the answers given
 * by keys follow one button order. The focused index belongs to the caller: AnswerForKey moves it
 * and DrawMessageBoxBody only displays it. An answer comes either from a button pressed while
 * drawing or from a key event.
 */
#include "platform/sdl/message_box_body.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include <imgui_internal.h>

#include "platform/sdl/imgui_fonts.h"

namespace {

constexpr float kIconSize = 32;
constexpr float kGap = 12;
constexpr float kButtonWidth = 96;
constexpr float kButtonHeight = 26;
constexpr float kMaxTextWidth = 480;

struct ButtonSpec {
  MessageBoxAnswer answer;
  const char* label;
};

// The buttons of each style, first the one Enter chooses, last the one Escape chooses.
std::vector<ButtonSpec> ButtonsOf(MessageBoxStyle style) {
  switch (style) {
    case MessageBoxStyle::YesNo:
      return {{MessageBoxAnswer::Yes, "はい"}, {MessageBoxAnswer::No, "いいえ"}};
    case MessageBoxStyle::OkCancel:
      return {{MessageBoxAnswer::Ok, "OK"}, {MessageBoxAnswer::Cancel, "キャンセル"}};
    case MessageBoxStyle::Ok:
      break;
  }
  // Reached by the Ok style and by any unlisted value, so the list is never empty; AnswerForKey
  // relies on that for count - 1 and back().
  return {{MessageBoxAnswer::Ok, "OK"}};
}

struct IconLook {
  ImU32 colour;
  const char* mark;
};

std::optional<IconLook> LookOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::Error:
      return IconLook{IM_COL32(200, 40, 40, 255), "×"};
    case MessageBoxIcon::Warning:
      return IconLook{IM_COL32(220, 170, 20, 255), "!"};
    case MessageBoxIcon::Question:
      return IconLook{IM_COL32(40, 100, 200, 255), "?"};
    case MessageBoxIcon::Information:
      return IconLook{IM_COL32(40, 100, 200, 255), "i"};
    case MessageBoxIcon::None:
      break;
  }
  return std::nullopt;
}

void DrawIcon(const IconLook& look) {
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  const ImVec2 centre{corner.x + kIconSize / 2, corner.y + kIconSize / 2};
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddCircleFilled(centre, kIconSize / 2, look.colour);
  const ImVec2 markSize = ImGui::CalcTextSize(look.mark);
  draw->AddText({centre.x - markSize.x / 2, centre.y - markSize.y / 2}, IM_COL32_WHITE, look.mark);
  // Draw-list calls do not advance the layout, so this blank item reserves the icon's space and
  // lets SameLine put the text beside it.
  ImGui::Dummy({kIconSize, kIconSize});
}

}  // namespace

// Measures with the shared atlas's font rather than the current ImGui context, so no frame needs
// to be open. For Yes/No with one line of text 100 wide and 16 high, the width is max(32 + 12 +
// 100, 2 * 108) = 216 and the height max(32, 16) + 24 + 26 = 82.
ImVec2 MessageBoxBodySize(const std::string& text, MessageBoxStyle style) {
  const ImFont* font = SharedFontAtlas().Fonts[0];
  const ImVec2 textSize = font->CalcTextSizeA(font->FontSize, FLT_MAX, kMaxTextWidth, text.c_str());
  const float buttons = ButtonsOf(style).size() * (kButtonWidth + kGap);
  const float width = std::max(kIconSize + kGap + textSize.x, buttons);
  const float height = std::max(kIconSize, textSize.y) + 2 * kGap + kButtonHeight;
  return {width, height};
}

namespace {

// A button of the row; the focused one is drawn lit and framed.
bool DrawButton(const ButtonSpec& button, bool focused) {
  if (focused)
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonHovered));
  const bool pressed = ImGui::Button(button.label, {kButtonWidth, kButtonHeight});
  if (focused) {
    ImGui::PopStyleColor();
    // The frame is drawn after the button because only then is its item rectangle known, and so
    // that it lies on top.
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                        ImGui::GetColorU32(ImGuiCol_NavHighlight), 0, 0, 2);
  }
  return pressed;
}

}  // namespace

std::optional<MessageBoxAnswer> DrawMessageBoxBody(const std::string& text, MessageBoxStyle style,
                                                   MessageBoxIcon icon, size_t focused) {
  if (auto look = LookOf(icon)) {
    DrawIcon(*look);
    ImGui::SameLine(0, kGap);
  }
  // The wrap width must equal the one used in MessageBoxBodySize, or lines would break differently
  // from the measured height.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kMaxTextWidth);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::Dummy({0, kGap});

  const std::vector<ButtonSpec> buttons = ButtonsOf(style);
  const float rowWidth = buttons.size() * kButtonWidth + (buttons.size() - 1) * kGap;
  // Aligns the row to the right: two buttons take 2 * 96 + 12 = 204. If the window is too narrow
  // for that, the row stays at the cursor.
  const float start = ImGui::GetWindowContentRegionMax().x - rowWidth;
  if (start > ImGui::GetCursorPosX()) ImGui::SetCursorPosX(start);
  std::optional<MessageBoxAnswer> answer;
  // The keys are the box's own (AnswerForKey): ImGui's keyboard navigation would press a
  // button of its choosing.
  ImGui::PushItemFlag(
      ImGuiItemFlags_NoNav | ImGuiItemFlags_NoTabStop | ImGuiItemFlags_NoNavDefaultFocus, true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i) ImGui::SameLine(0, kGap);
    // The loop goes on after a press, so the whole row is still drawn in that frame.
    if (DrawButton(buttons[i], i == focused)) answer = buttons[i].answer;
  }
  ImGui::PopItemFlag();
  return answer;
}

std::optional<MessageBoxAnswer> AnswerForKey(const SDL_Event& event, MessageBoxStyle style,
                                             size_t& focused) {
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  const std::vector<ButtonSpec> buttons = ButtonsOf(style);
  const size_t count = buttons.size();
  // Pulls a focus beyond this style's buttons back to the last one: 5 becomes 1 for Yes/No.
  focused = std::min(focused, count - 1);
  const bool back = event.key.keysym.mod & KMOD_SHIFT;
  switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      // Repeats of a held key do not answer, so a key still down from earlier cannot dismiss the
      // box. Tab and the arrows do accept repeats.
      if (event.key.repeat) return std::nullopt;
      return buttons[focused].answer;
    case SDL_SCANCODE_ESCAPE:
      if (event.key.repeat) return std::nullopt;
      // With a single button the last is also the first, so Escape answers Ok there.
      return buttons.back().answer;
    case SDL_SCANCODE_TAB:
      // Stepping back adds count - 1 because size_t cannot go below zero: with two buttons, 0
      // becomes (0 + 1) % 2 = 1. A lone button keeps the focus.
      focused = (focused + (back ? count - 1 : 1)) % count;
      return std::nullopt;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_DOWN:
      focused = (focused + 1) % count;
      return std::nullopt;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_UP:
      focused = (focused + count - 1) % count;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
