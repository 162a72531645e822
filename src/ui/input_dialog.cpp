// The text-input dialog: the checks of a confirmed entry, its size, and the loop that shows
// the dialog again until the entry is accepted.
#include "ui/input_dialog.h"

#include "kernel/engine.h"
#include "platform/encoding.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

bool NumberMode(const InputRequest& request) {
  return request.maxLength == -1;
}

const char* Title(const InputRequest& request) {
  return NumberMode(request) ? "数値入力" : "文字列入力";
}

}  // namespace

std::optional<InputRefusal> CheckInput(const InputRequest& request, std::string_view sjis) {
  if (NumberMode(request)) {
    for (size_t i = 0; i < sjis.size(); ++i)
      if (!IsDigit(sjis[i]) && !(i == 0 && sjis[i] == '-'))
        return InputRefusal{"数値入力", "数値を入力してください。"};
    return std::nullopt;
  }
  auto refuse = [](const char* text) { return InputRefusal{"文字列入力", text}; };
  if (sjis.empty()) return refuse("文字列を入力してください。");
  // Compared unsigned: a negative maximum accepts any length.
  if (sjis.size() > static_cast<uint32_t>(request.maxLength)) return refuse("文字列が長すぎます。");
  if (request.fullWidth)
    for (size_t i = 0; i < sjis.size(); i += 2)
      if (!IsSjisLeadByte(static_cast<uint8_t>(sjis[i])))
        return refuse("全て全角文字で入力してください。");
  return std::nullopt;
}

TextEntrySize SizedInputDialog(const InputRequest& request, int dpi, int buttonWidth) {
  TextEntrySize g;
  g.width = MulDiv(request.dialogWidth, dpi, 72);
  g.height = MulDiv(request.dialogHeight, dpi, 72);
  g.fieldWidth = MulDiv(request.fieldWidth, dpi, 72);
  g.fieldHeight = MulDiv(request.fieldHeight, dpi, 72);
  g.buttonLeft = g.width - buttonWidth - MulDiv(20, dpi, 72) - 1;
  return g;
}

std::string RunInputDialog(Engine& engine) {
  const InputRequest& request = engine.ui.input;
  PlayerWait guard(engine.platform);
  std::string typed = SjisToUtf8(request.defaultText);
  // Sizes in points on the usual 96-dpi desktop, with the confirm button 40 pixels wide.
  std::optional<TextEntrySize> size;
  if (request.sized) size = SizedInputDialog(request, 96, 40);
  for (;;) {
    // Escape gives the default text; without one the player cannot cancel.
    std::optional<std::string> answer = engine.platform.AskText(
        Title(request), SjisToUtf8(request.prompt), typed, !request.defaultText.empty(), size);
    if (!answer) return request.defaultText;
    typed = *answer;
    const std::string sjis = Utf8ToSjis(typed);
    std::optional<InputRefusal> refusal;
    if (SjisToUtf8(sjis) != typed)
      refusal = InputRefusal{Title(request), "Shift-JISで書けない文字は入力できません。"};
    else
      refusal = CheckInput(request, sjis.substr(0, 255));
    if (!refusal) return sjis.substr(0, 255);
    engine.platform.ShowMessageBox(refusal->caption, refusal->text, MessageBoxStyle::Ok,
                                   MessageBoxIcon::Error);
  }
}
