/*
 * Moves a keyboard focus through a slider dialog and changes its values, without drawing anything.
 * Press hands the key to Apply, speaks the focused control if the focus or value changed, and
 * tells the caller whether to report new values. PlayDialogKeys runs a dialog from a list of keys
 * in the same way.
 */
#include "platform/slider_dialog_focus.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kStepsPerRange = 20;

}  // namespace

int ShownSliderValue(const DialogSlider& slider, int value) {
  // Mirrors a vertical slider, whose minimum is the loud end: in 0..100 a stored 30 shows as 70.
  return slider.vertical ? slider.maximum - value + slider.minimum : value;
}

SliderDialogFocus::SliderDialogFocus(const SliderDialog& dialog) : dialog_(dialog) {
  for (const DialogSlider& slider : dialog.sliders) opened_.push_back(slider.value);
  values_ = opened_;
  // Starting before the first stop, one step forward lands on the first enabled slider, or on the
  // close button if there is none.
  focus_ = -1;
  MoveFocus(1);
}

void SliderDialogFocus::MoveFocus(int step) {
  const int stops = static_cast<int>(dialog_.sliders.size()) + 1;
  for (int tried = 0; tried < stops; ++tried) {
    // The second modulo keeps the result non-negative: with 3 stops, stepping back from 0 gives
    // -1, then 2.
    focus_ = ((focus_ + step) % stops + stops) % stops;
    if (CloseFocused() || dialog_.sliders[static_cast<size_t>(focus_)].enabled) return;
  }
}

bool SliderDialogFocus::Press(InterfaceKey key,
                              const std::function<void(const std::string&)>& say) {
  const int before = focus_;
  const bool changed = Apply(key);
  // Enter and Escape clear open_, so closing the dialog speaks nothing.
  if (say && open_ && (changed || focus_ != before)) say(FocusedText());
  return changed;
}

bool SliderDialogFocus::Apply(InterfaceKey key) {
  if (!open_) return false;
  switch (key) {
    case InterfaceKey::Up:
    case InterfaceKey::Down:
      MoveFocus(key == InterfaceKey::Down ? 1 : -1);
      return false;
    case InterfaceKey::Left:
    case InterfaceKey::Right: {
      if (CloseFocused()) return false;
      const DialogSlider& slider = dialog_.sliders[static_cast<size_t>(focus_)];
      const int step = std::max(1, (slider.maximum - slider.minimum) / kStepsPerRange);
      // Right raises the shown number, so on a vertical slider it lowers the stored one; a 0..100
      // range moves by 5.
      const int raise = (key == InterfaceKey::Right) != slider.vertical ? step : -step;
      int& value = values_[static_cast<size_t>(focus_)];
      const int moved = std::clamp(value + raise, slider.minimum, slider.maximum);
      // Stores the new value and compares the old one with it, so a press at the end of the range
      // reports no change.
      return std::exchange(value, moved) != moved;
    }
    case InterfaceKey::Enter:
      open_ = false;
      return false;
    case InterfaceKey::Escape:
      open_ = false;
      cancelled_ = true;
      // Cancelling counts as a change only if a value differs from its opening one, so the caller
      // is notified just then.
      return values_ != opened_;
  }
  return false;
}

std::string SliderDialogFocus::FocusedText() const {
  if (CloseFocused()) return kCloseCaption;
  const DialogSlider& slider = dialog_.sliders[static_cast<size_t>(focus_)];
  return slider.label + " " +
         std::to_string(ShownSliderValue(slider, values_[static_cast<size_t>(focus_)]));
}

std::vector<int> PlayDialogKeys(const SliderDialog& dialog, const SlidersMoved& moved,
                                const std::vector<InterfaceKey>& keys,
                                const std::function<void(const std::string&)>& say) {
  SliderDialogFocus focus(dialog);
  say(focus.OpeningText());
  for (InterfaceKey key : keys) {
    if (!focus.Open()) break;
    if (focus.Press(key, say)) moved(focus.Values());
  }
  return focus.Values();
}

std::string SliderDialogFocus::OpeningText() const {
  return dialog_.caption + "。" + FocusedText();
}
