// The keyboard's and the controller's way through a slider dialog: Up and Down move the focus
// through the enabled sliders in order and then the close button, Left and Right move the
// focused slider by a twentieth of its range (Right raises the value it shows), Enter closes the
// dialog and Escape cancels it, the sliders back where they were.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/interface_key.h"
#include "platform/settings_dialog.h"

class SliderDialogFocus {
 public:
  explicit SliderDialogFocus(const SliderDialog& dialog);

  // Applies the key; true when a slider's value changed. While the dialog stays open, `say` is
  // given the focused control's text when the focus or its value changed.
  bool Press(InterfaceKey key, const std::function<void(const std::string&)>& say = nullptr);
  bool Open() const { return open_; }
  bool Cancelled() const { return cancelled_; }
  // The values: as the keys left them, or as the dialog opened once it was cancelled.
  const std::vector<int>& Values() const { return cancelled_ ? opened_ : values_; }
  // The values the pointer moves.
  std::vector<int>& MovedValues() { return values_; }
  // The focused control: a slider's index, or the number of sliders for the close button.
  int Focus() const { return focus_; }
  bool CloseFocused() const { return focus_ == static_cast<int>(dialog_.sliders.size()); }
  // What self-voicing says for the focused control: a slider's label and the value it shows,
  // or the close button's caption.
  std::string FocusedText() const;
  // What is said as the dialog opens: its caption, then the focused control.
  std::string OpeningText() const;

 private:
  void MoveFocus(int step);
  bool Apply(InterfaceKey key);

  const SliderDialog& dialog_;
  std::vector<int> opened_, values_;
  int focus_ = 0;
  bool open_ = true, cancelled_ = false;
};

// Works the dialog with the keys (a scripted controller's), as far as they go or until one closes
// it, saying what the window would; the final values.
std::vector<int> PlayDialogKeys(const SliderDialog& dialog, const SlidersMoved& moved,
                                const std::vector<InterfaceKey>& keys,
                                const std::function<void(const std::string&)>& say);

// The close button's caption.
inline constexpr const char* kCloseCaption = "閉じる";
// The value a slider shows: a vertical slider (its minimum at the top) shows the volume it gives.
int ShownSliderValue(const DialogSlider& slider, int value);
