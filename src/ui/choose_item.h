// The selection routine: choices typed into the text window (or, in menu mode, centred on a
// dimmed screen) that light up under the pointer and are chosen with a click, and the two-item
// yes/no question of the system menu.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct Engine;

// Shows the texts from (start column, start line), one per line, and waits for a choice. Returns
// its index; -1 when a right-click routine was started or the game was ended or loaded meanwhile;
// 0 when a reset was requested (callers tell that apart with WaitInterrupted).
int ChooseItem(Engine& engine, std::span<const std::string> texts, int startColumn, int startLine);
// The menu mode: the texts centred on the dimmed screen in the menu font and colours. Returns the
// index, or -1 when the player cancelled with a right click or Escape (or a reset came).
int ChooseMenuItem(Engine& engine, std::span<const std::string> texts);
// Asks a yes/no question: 1 yes, 0 no, -1 cancelled.
int ConfirmYesNo(Engine& engine, std::string_view question);
// The same in the menu mode, on the freshly dimmed screen (the system menu's confirmations, so
// that no menu drawn before stays under the question).
int ConfirmMenuYesNo(Engine& engine, std::string_view question);
