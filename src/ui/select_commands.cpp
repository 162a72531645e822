// Commands of the selections: select, selgosub, selnum, the custom selection csel with its
// helpers, and the colours and sounds of choices and menus.
#include <optional>
#include <string>
#include <vector>

#include "graphics/colour_operand.h"
#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/run_restart.h"
#include "kernel/wait_loop.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "text/backlog.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/window_screen.h"
#include "ui/choose_item.h"
#include "ui/ui_commands.h"
#include "ui/ui_state.h"

namespace {

// A comma after the operand, with blanks and line feeds allowed around it. Without one the
// cursor stays where the operand ended.
bool NextOperandFollows(Engine& engine) {
  // The position is kept so that a line break after the last operand is still there for whatever
  // reads the script next.
  const int end = engine.script.cursor;
  if (SkipSpacesAndNewlines(engine) == ',') {
    ++engine.script.cursor;
    SkipSpacesAndNewlines(engine);
    return true;
  }
  engine.script.cursor = end;
  return false;
}

// The choices of a selection command: text, label, text, label, … (texts only without labels).
// Choices with an empty text are left out.
void ReadChoices(Engine& engine, bool withLabels, size_t capacity) {
  // Both lists are emptied first and then grow together, so one index finds a choice's text and
  // its label.
  UiRunState& run = engine.ui.run;
  run.choiceTexts.clear();
  run.choiceLabels.clear();
  do {
    std::string text, label;
    ReadString(engine, text);
    if (withLabels) {
      if (!NextOperandFollows(engine)) CommaMissing(engine);
      ReadLabel(engine, label);
      // A missing label stops the script here rather than after the player chose it.
      if (!LabelExists(engine, label)) JumpToLabel(engine, label);
    }
    // This continue goes to the loop's condition, so the comma after an empty choice is still
    // consumed and reading goes on. Its label has been read and looked up by then.
    if (text.empty()) continue;
    // Tested before adding, so exactly `capacity` choices fit: with 50, the 51st non-empty text
    // reports the error. Empty texts don't count.
    if (run.choiceTexts.size() >= capacity)
      ErrorBox(engine, "エラー",
               "選択肢が多すぎます。一度に" + std::to_string(capacity) + "個までです。");
    run.choiceTexts.push_back(std::move(text));
    run.choiceLabels.push_back(std::move(label));
  } while (NextOperandFollows(engine));
}

// Runs the choice; the chosen index, or nothing when the selection was abandoned.
std::optional<int> Choose(Engine& engine) {
  const auto& texts = engine.ui.run.choiceTexts;
  if (texts.empty()) ErrorBox(engine, "エラー", "表示する選択肢がありません。");
  const TextWindow& w = engine.text.window;
  const int index = ChooseItem(engine, texts, w.column, w.line);
  if (engine.kernel.requests.pendingRestart) {
    RestartRun(engine);
    return std::nullopt;
  }
  if (WaitInterrupted(engine) || index < 0) return std::nullopt;
  CommitPage(engine);
  ClearPage(engine);
  return index;
}

// An abandoned choice makes no jump, so the script goes on from wherever the wait, a restart or a
// load has put it.
void Select(Engine& engine) {
  ReadChoices(engine, true, kMaxChoices);
  if (auto index = Choose(engine)) JumpToLabel(engine, engine.ui.run.choiceLabels[*index]);
}

void Selgosub(Engine& engine) {
  ReadChoices(engine, true, kMaxChoices);
  // The return position is the end of the operands, taken before the choice runs because the wait
  // may move the cursor. It is pushed only once a choice is made, so an abandoned one leaves
  // nothing on the stack.
  const int after = engine.script.cursor;
  if (auto index = Choose(engine)) {
    PushReturn(engine, after, "gosub文のせいでスタックが溢れました。");
    JumpToLabel(engine, engine.ui.run.choiceLabels[*index]);
  }
}

// Stores the index of the choice, counted from 0 among the non-empty texts: for "A", "", "B",
// picking B stores 1.
void Selnum(Engine& engine) {
  if (SkipSpaces(engine) != '%')
    ErrorBox(engine, kSyntaxErrorCaption, "selnumの第一引数は数値変数です。");
  const int variable = ReadNumVarTarget(engine, "selnumの第一引数は数値変数です。");
  if (!NextOperandFollows(engine)) CommaMissing(engine);
  ReadChoices(engine, false, kMaxChoices);
  if (auto index = Choose(engine)) StoreResult(engine, variable, *index);
}

void Csel(Engine& engine) {
  ReadChoices(engine, true, kMaxCustomChoices);
  UiRunState& run = engine.ui.run;
  run.customTexts = run.choiceTexts;
  engine.text.window.drawn = true;
  MarkScreenDirty(engine);
  PresentNow(engine);
  engine.text.window.shown = true;
  JumpToLabel(engine, "customsel");
}

// Passes n through when it lies in 0 to size - 1. The callers index their lists with the result
// directly, so they depend on this check.
int CustomChoice(Engine& engine, int n) {
  if (n < 0 || n >= static_cast<int>(engine.ui.run.customTexts.size()))
    ErrorBox(engine, "エラー", "選択肢" + std::to_string(n) + "はありません。");
  return n;
}

// Ends a custom selection the way Choose ends an ordinary one: commit the page, clear it, then
// jump.
void Cselgoto(Engine& engine) {
  const int n = CustomChoice(engine, ReadNumber(engine));
  CommitPage(engine);
  ClearPage(engine);
  JumpToLabel(engine, engine.ui.run.choiceLabels[n]);
}

// Gives the number of texts that csel kept, so choices with an empty text are not in it; valid
// indices run up to one less.
void Getcselnum(Engine& engine) {
  const auto v = ReadResultTarget(engine, "getcselnumの第一引数は数字変数です。");
  StoreResult(engine, v, static_cast<int>(engine.ui.run.customTexts.size()));
}

void Getcselstr(Engine& engine) {
  const int variable = ReadStrVarTarget(engine, "getcselstrの第一引数は文字変数です。");
  ExpectComma(engine);
  const int n = CustomChoice(engine, ReadNumber(engine));
  SetStrVar(engine, variable, engine.ui.run.customTexts[n]);
}

// A "#rrggbb" operand, written bare or as a string; anything else is the command's error.
uint32_t ReadColourOperand(Engine& engine, const std::string& message) {
  ScriptState& script = engine.script;
  std::optional<uint32_t> colour;
  const char first = SkipSpaces(engine);
  if (first == '#') {
    colour = ColourAtStart(std::string_view(script.buffer).substr(script.cursor, 7));
    if (colour) script.cursor += 7;
  } else if (first == '"' || first == '$') {
    std::string text;
    ReadString(engine, text);
    colour = ColourAtStart(text);
  }
  if (!colour) ErrorBox(engine, "エラー", message);
  return *colour;
}

// Reads comma-separated colour operands into the fields, in order.
void ReadColours(Engine& engine, const std::string& message, std::initializer_list<uint32_t*> out) {
  // The comma is read before each operand but the first, so the number of fields passed in fixes
  // how many operands the command takes.
  bool first = true;
  for (uint32_t* colour : out) {
    if (!first) ExpectComma(engine);
    first = false;
    *colour = ReadColourOperand(engine, message);
  }
}

void Selectcolor(Engine& engine) {
  UiGameState& ui = engine.ui.game;
  ReadColours(engine, "selectcolorのパラメータが違います。", {&ui.selectOn, &ui.selectOff});
}

// Three colours in the order chosen, resting, disabled; the slot menu draws its empty slots in the
// third.
void Menuselectcolor(Engine& engine) {
  UiGameState& ui = engine.ui.game;
  ReadColours(engine, "menuselectcolorのパラメータが違います。",
              {&ui.menuOn, &ui.menuOff, &ui.menuDisabled});
}

// Reads the sound file operands into the fields, in order.
void ReadSounds(Engine& engine, std::initializer_list<std::string*> files) {
  bool first = true;
  for (std::string* file : files) {
    if (!first) ExpectComma(engine);
    first = false;
    ReadString(engine, *file);
  }
}

void Selectvoice(Engine& engine) {
  SelectSounds& s = engine.ui.game.selectSounds;
  ReadSounds(engine, {&s.shown, &s.move, &s.click});
}

// Seven files, with the cancel sound second; selectvoice has the move sound in that place, so the
// two operand orders are not interchangeable.
void Menuselectvoice(Engine& engine) {
  MenuSounds& s = engine.ui.game.menuSounds;
  ReadSounds(engine, {&s.shown, &s.cancel, &s.move, &s.click, &s.refused, &s.yes, &s.no});
}

const CommandRow kRows[] = {
    {"select", false, Select, "{sl}"},
    {"selgosub", false, Selgosub, "{sl}"},
    {"selnum", false, Selnum, "v{s}"},
    {"csel", false, Csel, "{sl}"},
    {"cselgoto", false, Cselgoto, "n"},
    {"getcselnum", false, Getcselnum, "x"},
    {"getcselstr", false, Getcselstr, "tn"},
    {"selectcolor", true, Selectcolor, "cc"},
    {"menuselectcolor", true, Menuselectcolor, "ccc"},
    {"selectvoice", true, Selectvoice, "sss"},
    {"menuselectvoice", true, Menuselectvoice, "sssssss"},
};

}  // namespace

std::span<const CommandRow> SelectCommandRows() {
  return kRows;
}
