#include "platform/sdl/sdl_message_box.h"

#include <cstdio>
#include <vector>

namespace {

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
  return {{MessageBoxAnswer::Ok, "OK"}};
}

Uint32 IconFlag(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::Error:
      return SDL_MESSAGEBOX_ERROR;
    case MessageBoxIcon::Warning:
      return SDL_MESSAGEBOX_WARNING;
    case MessageBoxIcon::Question:
    case MessageBoxIcon::Information:
      return SDL_MESSAGEBOX_INFORMATION;
    case MessageBoxIcon::None:
      break;
  }
  return 0;
}

}  // namespace

MessageBoxAnswer ShowSdlMessageBox(SDL_Window* parent, const std::string& caption,
                                   const std::string& text, MessageBoxStyle style,
                                   MessageBoxIcon icon) {
  const std::vector<ButtonSpec> specs = ButtonsOf(style);
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < specs.size(); ++i) {
    Uint32 flags = 0;
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i + 1 == specs.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({flags, static_cast<int>(i), specs[i].label});
  }
  const SDL_MessageBoxData box{IconFlag(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               parent,
                               caption.c_str(),
                               text.c_str(),
                               static_cast<int>(buttons.size()),
                               buttons.data(),
                               nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return specs.front().answer;
  }
  if (chosen < 0 || chosen >= static_cast<int>(specs.size())) return specs.back().answer;
  return specs[chosen].answer;
}
