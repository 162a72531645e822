#include "platform/headless/headless_platform.h"

namespace {

// One line per box: line feeds become the two characters "\n".
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n')
      line += "\\n";
    else if (c != '\r')
      line += c;
  }
  return line;
}

}  // namespace

void HeadlessPlatform::CreateWindow(int width, int height) {
  ResizeScreen(width, height);
}

void HeadlessPlatform::ResizeScreen(int width, int height) {
  width_ = width;
  height_ = height;
}

MessageBoxAnswer HeadlessPlatform::DeviceMessageBox(const std::string& caption,
                                                    const std::string& text, MessageBoxStyle style,
                                                    MessageBoxIcon,
                                                    std::optional<MessageBoxAnswer> scripted) {
  MessageBoxAnswer answer = scripted.value_or(FirstButton(style));
  if (out_) *out_ << "messagebox: " << OneLine(caption) << " | " << OneLine(text) << std::endl;
  boxes_.push_back({caption, text, answer});
  return answer;
}

std::optional<std::string> HeadlessPlatform::DeviceAskText(const std::string& title,
                                                           const std::string&,
                                                           const std::string& initial,
                                                           std::optional<std::string> scripted) {
  std::string answer = scripted.value_or(initial);
  if (out_) *out_ << "textinput: " << OneLine(title) << " | " << OneLine(answer) << std::endl;
  return answer;
}
