/*
 * Measures and draws the contents of a message box and turns keys into answers. All of it rests on
 * ButtonsOf, whose order carries meaning: drawing goes through the buttons from left to right,
 * while the key and closing answers take the first or the last one. The size is computed from the
 * same constants the drawing uses, so a changed gap, button or text width affects both.
 */
#include "platform/sdl/message_box_body.h"

#include <cfloat>
#include <vector>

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
  // With a single button, first and last are the same, so Escape and closing the box also answer
  // Ok.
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
  // Drawing into the draw list does not move ImGui's cursor. The dummy item claims the icon's
  // square, so that the text can be placed beside it.
  ImGui::Dummy({kIconSize, kIconSize});
}

}  // namespace

MessageBoxAnswer CancellingAnswer(MessageBoxStyle style) {
  return ButtonsOf(style).back().answer;
}

ImVec2 MessageBoxBodySize(const std::string& text, MessageBoxStyle style) {
  // Measuring through the font itself needs no running ImGui frame, so the size can be known
  // before the window exists.
  const ImFont* font = SharedFontAtlas().Fonts[0];
  const ImVec2 textSize = font->CalcTextSizeA(font->FontSize, FLT_MAX, kMaxTextWidth, text.c_str());
  const float buttons = ButtonsOf(style).size() * (kButtonWidth + kGap);
  // The icon's room is counted even for a box without one. A text of 300 by 16 pixels with two
  // buttons gives a width of max(32 + 12 + 300, 2 * 108) = 344 and a height of 32 + 24 + 26 = 82.
  const float width = std::max(kIconSize + kGap + textSize.x, buttons);
  const float height = std::max(kIconSize, textSize.y) + 2 * kGap + kButtonHeight;
  return {width, height};
}

std::optional<MessageBoxAnswer> DrawMessageBoxBody(const std::string& text, MessageBoxStyle style,
                                                   MessageBoxIcon icon) {
  if (auto look = LookOf(icon)) {
    DrawIcon(*look);
    ImGui::SameLine(0, kGap);
  }
  // The wrap position is an x in the window, not a width, so it is counted from where the text
  // starts, after the icon if there is one.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kMaxTextWidth);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::Dummy({0, kGap});

  const std::vector<ButtonSpec> buttons = ButtonsOf(style);
  const float rowWidth = buttons.size() * kButtonWidth + (buttons.size() - 1) * kGap;
  const float start = ImGui::GetWindowContentRegionMax().x - rowWidth;
  // The row is aligned to the right edge: two buttons take 2 * 96 + 12 = 204 pixels. In a window
  // narrower than the row it starts at the left instead of at a negative position.
  if (start > ImGui::GetCursorPosX()) ImGui::SetCursorPosX(start);
  std::optional<MessageBoxAnswer> answer;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i) ImGui::SameLine(0, kGap);
    if (ImGui::Button(buttons[i].label, {kButtonWidth, kButtonHeight})) answer = buttons[i].answer;
  }
  return answer;
}

std::optional<MessageBoxAnswer> AnswerForKey(const SDL_Event& event, MessageBoxStyle style) {
  // Repeats are ignored, so an Enter still held down from before the box opened does not answer
  // it.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return std::nullopt;
  switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return ButtonsOf(style).front().answer;
    case SDL_SCANCODE_ESCAPE:
      return ButtonsOf(style).back().answer;
    default:
      return std::nullopt;
  }
}
