/*
 * Answers the engine's requests from scripted input and a virtual clock, and records what would
 * have been shown. The dialog methods receive their scripted answer as an argument, log a line
 * when there is an output stream, and return without waiting for a user. While the menu bar is
 * open, controller presses go to the menu walk, and a chosen item comes back to the engine as a
 * Command message.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "platform/interface_key.h"
#include "platform/slider_dialog_focus.h"

namespace {

// One line per box: line feeds become the two characters "\n".
std::string OneLine(const std::string& text) {
  // Carriage returns are dropped, so a CR LF pair also prints as a single "\n".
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

void HeadlessPlatform::OpenAudio(AudioPull pull) {
  audio_.Open(std::move(pull), now_);
}

void HeadlessPlatform::Sleep(uint32_t ms) {
  // The clock moves first, so that the audio is advanced to the new time.
  now_ += ms;
  audio_.Advance(now_);
}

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
                                                           const std::string& initial, bool,
                                                           std::optional<TextEntrySize>,
                                                           std::optional<std::string> scripted) {
  // Without a scripted text the dialog is cancelled.
  if (out_)
    *out_ << "textinput: " << OneLine(title) << " | "
          << (scripted ? OneLine(*scripted) : "(cancelled)") << std::endl;
  (void)initial;
  return scripted;
}

void HeadlessPlatform::NoteDialog(const std::string& name) {
  dialogs_.push_back(name);
  if (out_) *out_ << "dialog: " << name << std::endl;
}

std::vector<int> HeadlessPlatform::DeviceSliderDialog(
    const SliderDialog& dialog, const SlidersMoved& moved,
    const std::vector<std::pair<int, int>>& scripted, const std::vector<InterfaceKey>& keys) {
  NoteDialog(dialog.name);
  const auto say = [this](const std::string& utf8) { SayInterface(utf8); };
  // Scripted moves take precedence: the keys are played only when there are none.
  if (scripted.empty()) return PlayDialogKeys(dialog, moved, keys, say);
  say(SliderDialogFocus(dialog).OpeningText());
  std::vector<int> values;
  for (const DialogSlider& slider : dialog.sliders) values.push_back(slider.value);
  // Each index must be a valid position in dialog.sliders. Values are held to the slider's range,
  // so 130 on a slider from 0 to 100 becomes 100, and moves of a disabled slider are skipped. The
  // callback gets the full list of values after each accepted move.
  for (auto [index, value] : scripted) {
    const DialogSlider& slider = dialog.sliders[static_cast<size_t>(index)];
    if (!slider.enabled) continue;
    values[static_cast<size_t>(index)] = std::clamp(value, slider.minimum, slider.maximum);
    moved(values);
  }
  return values;
}

void HeadlessPlatform::OpenMenuBar() {
  menuWalk_.Open(menuBar_);
  SayInterface(menuWalk_.FocusedCaption(menuBar_));
}

bool HeadlessPlatform::PlayScriptedPad(const Message& message) {
  // False means the message was not used here. Once the menu is open every PadDown is consumed,
  // even for a button that has no interface key.
  if (!menuWalk_.IsOpen() || message.kind != MessageKind::PadDown) return false;
  if (message.param < 0 || message.param >= kPadButtonCount) return true;
  const std::optional<InterfaceKey> key = InterfaceKeyOf(static_cast<PadButton>(message.param));
  if (!key) return true;
  // A chosen item is posted with its id as the message parameter; any other key announces the
  // caption now in focus.
  if (const std::optional<int> chosen = menuWalk_.Press(menuBar_, *key))
    PostMessage(Message{MessageKind::Command, 0, 0, *chosen, {}});
  else
    SayInterface(menuWalk_.FocusedCaption(menuBar_));
  return true;
}

std::optional<int> HeadlessPlatform::DeviceChoiceDialog(const ChoiceDialog& dialog,
                                                        std::optional<int> scripted) {
  NoteDialog(dialog.name);
  return scripted;
}
