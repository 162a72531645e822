// The selection routine: choices typed into the text window (or, in menu mode, centred on a
// dimmed screen) that light up under the pointer and are chosen with a click, and the two-item
// yes/no question of the system menu.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

struct Engine;

// A line of a menu laid out by its caller: the Shift-JIS text, its top-left corner and its
// colour while not highlighted.
struct MenuLine {
  std::string text;
  int x = 0, y = 0;
  uint32_t colour = 0;
};

// Half the width of a menu line of `bytes` Shift-JIS bytes in the menu font (a full-width
// character is two bytes and one advance): what centres it.
int MenuLineHalfWidth(const Engine& engine, size_t bytes);

// Shows the texts from (start column, start line), one per line, and waits for a choice. Returns
// its index; -1 when a right-click routine was started or the game was ended or loaded meanwhile;
// 0 when a reset was requested (callers tell that apart with WaitInterrupted).
int ChooseItem(Engine& engine, std::span<const std::string> texts, int startColumn, int startLine);
// The menu mode: the texts centred on the dimmed screen in the menu font and colours. Returns the
// index, or -1 when the player cancelled with a right click or Escape (or a reset came).
int ChooseMenuItem(Engine& engine, std::span<const std::string> texts);
// The menu mode over rows its caller placed, under a heading (if any) that cannot be chosen. A
// row is chosen inside `width` pixels from its x and one menu advance from its y; choosing a row
// that `refused` rejects plays the refused sound and the menu stays. Returns the index or -1.
int ChooseMenuLine(Engine& engine, const MenuLine* heading, std::span<const MenuLine> rows,
                   int width, const std::function<bool(int)>& refused);
// Asks a yes/no question: 1 yes, 0 no, -1 cancelled.
int ConfirmYesNo(Engine& engine, std::string_view question);
// The same in the menu mode, on the freshly dimmed screen (the system menu's confirmations, so
// that no menu drawn before stays under the question).
int ConfirmMenuYesNo(Engine& engine, std::string_view question);
// ConfirmMenuYesNo with a question given in UTF-8 whose "%s" stands for the Shift-JIS label.
int ConfirmMenuQuestion(Engine& engine, std::string_view question, const std::string& label = {});
