// The text-input dialog of inputstr, input and inputnum: what it accepts and how big it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "ui/ui_state.h"

struct Engine;

struct InputRefusal {
  std::string caption, text;  // UTF-8
};

// Why the dialog refuses the typed text (Shift-JIS), or nothing when it accepts it.
std::optional<InputRefusal> CheckInput(const InputRequest& request, std::string_view sjis);

// The pixel sizes of a sized dialog on a screen of `dpi` dots per inch, with a confirm button
// `buttonWidth` pixels wide.
TextEntrySize SizedInputDialog(const InputRequest& request, int dpi, int buttonWidth);

// Runs the dialog until it gives an accepted text (Shift-JIS); Escape gives the default text
// when there is one. A headless dialog left without a scripted answer gives the default text.
std::string RunInputDialog(Engine& engine);
