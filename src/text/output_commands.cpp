// Commands of text output: ruby, colours, the text mode, showing and hiding the window and its
// text, and reading the page and the typing position.
#include <algorithm>

#include "graphics/colour_operand.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "text/backlog.h"
#include "text/page.h"
#include "text/text_commands.h"
#include "text/text_state.h"
#include "text/window_screen.h"

namespace {

// The comma is required; RubyonCommand calls this only after a first number has been read.
int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

// The operands are optional: a bare `rubyon` selects the default sizes, otherwise both sizes are
// read and a face may follow.
void RubyonCommand(Engine& engine) {
  RubySettings& ruby = engine.text.page.ruby;
  ruby.on = true;
  const std::string& buffer = engine.script.buffer;
  // Looks ahead on a local index; the script cursor stays put, so ReadNumber below still starts at
  // the first operand.
  size_t p = static_cast<size_t>(engine.script.cursor);
  while (p < buffer.size() && (IsBlank(buffer[p]) || buffer[p] == ':' || buffer[p] == ';')) ++p;
  if (p >= buffer.size() || buffer[p] == '\n' || buffer[p] == '\r') {
    ruby.width = ruby.height = -1;
    ruby.face.clear();
    return;
  }
  ruby.width = ReadNumber(engine);
  ruby.height = NextNumber(engine);
  // Cleared before the optional operand is looked for, so a face from an earlier `rubyon` does not
  // stay in force when only sizes are given.
  ruby.face.clear();
  if (SkipSpaces(engine) == ',') {
    ExpectComma(engine);
    ReadString(engine, ruby.face);
  }
}

void RubyoffCommand(Engine& engine) {
  engine.text.page.ruby.on = false;
}

void SetcolorCommand(Engine& engine) {
  const int n = ReadNumber(engine);
  if (n < 0 || n > 255) ErrorBox(engine, "エラー", "setcolorの番号は0-255です");
  if (ExpectComma(engine) == '#') {
    engine.text.page.colourTable[n] = ReadBareColour(engine);
    return;
  }
  std::string colour;
  ReadString(engine, colour);
  // A leading '#' is stepped over, so "#ff8000" and "ff8000" both reach ParseColour as "ff8000".
  engine.text.page.colourTable[n] = ParseColour(engine, colour.c_str() + (colour[0] == '#'));
}

void TextmodeCommand(Engine& engine) {
  // HideTextWindow leaves the window up when `erasetextwindow` is 0, so the mode can change with
  // the window still on the screen.
  if (engine.text.window.shown) HideTextWindow(engine);
  engine.text.page.textMode = ReadNumber(engine);
}

void ErasetextwindowCommand(Engine& engine) {
  engine.text.page.eraseTextWindow = ReadNumber(engine);
}

void TextoffCommand(Engine& engine) {
  SetWindowChipsVisible(engine, false);
  // A reference to the live setting, because HideTextWindow reads it and returns at once on 0.
  // Forcing 1 for the call lifts that refusal; the script's own value is put back afterwards.
  int& erase = engine.text.page.eraseTextWindow;
  const int kept = erase;
  erase = 1;
  HideTextWindow(engine);
  erase = kept;
}

ScreenRect WindowShownRect(const TextWindow& w) {
  return {w.x1, w.y1, w.x2 + 1, w.y2 + 1};
}

// The window comes back with its chips: the whole screen is recomposed and the window's
// rectangle, together with the chips' areas, is shown with the window effect.
void TextonCommand(Engine& engine) {
  TextWindow& w = engine.text.window;
  SetWindowChipsVisible(engine, true);
  // Must be set before ShowArea: DrawTextWindow draws nothing while `drawn` is false.
  w.drawn = true;
  const ScreenRect shown = WindowShownRect(w);
  MarkDirty(engine, shown.left, shown.top, shown.right, shown.bottom);
  const ScreenRect dirty = engine.graphics.run.dirty;
  ShowArea(engine, ScreenArea(engine), true, dirty);
  w.shown = true;
}

// Only the drawing changes: DrawTextWindow skips the glyphs while the flag is set, but the layer
// and coverage keep them, so `textshow` brings back the same page.
void SetTextHidden(Engine& engine, bool hidden) {
  engine.text.page.textHidden = hidden;
  ShowArea(engine, WindowShownRect(engine.text.window), true);
}

void TexthideCommand(Engine& engine) {
  SetTextHidden(engine, true);
}

void TextshowCommand(Engine& engine) {
  SetTextHidden(engine, false);
}

// Commits and clears in the order NewPage does, but `pageSkip` survives, so "@" waits being
// skipped stay skipped.
void TextclearCommand(Engine& engine) {
  CommitPage(engine);
  ClearPageKeepingSkip(engine);
}

void GettextCommand(Engine& engine) {
  const int variable = ReadStrVarTarget(engine, "gettextの引数は文字変数です。");
  // Edits a copy, leaving the page record with its line breaks. Byte 0x0A never occurs inside a
  // Shift-JIS character, so erasing it cannot split one.
  std::string text = engine.text.page.pageRecord;
  std::erase(text, '\n');
  SetStrVar(engine, variable, text);
}

void StorePoint(Engine& engine, const char* message, int x, int y) {
  const int vx = ReadNumVarTarget(engine, message);
  ExpectComma(engine);
  // Both targets are read before either is written, so storing x cannot influence which variable
  // receives y.
  const int vy = ReadNumVarTarget(engine, message);
  SetNumVar(engine, vx, x);
  SetNumVar(engine, vy, y);
}

void GetcursorposCommand(Engine& engine) {
  const TextWindow& w = engine.text.window;
  const CellPoint p = CellPosition(engine, w.column, w.line);
  StorePoint(engine, "getcurposの第１，２引数は数字変数です。", p.x, p.y);
}

void GetnextlineCommand(Engine& engine) {
  const TextWindow& w = engine.text.window;
  StorePoint(engine, "getnextlineの第１，２引数は数字変数です。", w.originX,
             w.originY + (w.line + 1) * w.advanceY);
}

void IspageCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "ispageの引数は数字変数です。");
  SetNumVar(engine, variable, engine.text.page.isPage);
}

// Carries out the page end or line end the text-gosub routine was called for.
void TexecCommand(Engine& engine) {
  PendingTextAction& action = engine.script.run.pendingText;
  if (!action.pending) return;
  // Cleared before acting, so a second `texec` for the same call does nothing.
  action.pending = false;
  // A page end turns the page. After "@" the line is broken only if the script line ended there
  // and typing is not already in column 0, where a break would leave an empty line.
  if (action.pageEnd)
    NewPage(engine);
  else if (action.endedLine && !AtFirstColumn(engine))
    NewLine(engine);
}

// The last column mirrors what each handler reads, such as a number and a colour for `setcolor`;
// change the two together.
const CommandRow kRows[] = {
    {"texec", false, TexecCommand, ""},
    {"rubyon", false, RubyonCommand, "[nn[s]]"},
    {"rubyoff", false, RubyoffCommand, ""},
    {"setcolor", false, SetcolorCommand, "nc"},
    {"textmode", false, TextmodeCommand, "n"},
    {"erasetextwindow", false, ErasetextwindowCommand, "n"},
    {"textoff", false, TextoffCommand, ""},
    {"texton", false, TextonCommand, ""},
    {"texthide", false, TexthideCommand, ""},
    {"textshow", false, TextshowCommand, ""},
    {"textclear", false, TextclearCommand, ""},
    {"gettext", false, GettextCommand, "t"},
    {"getcursorpos", false, GetcursorposCommand, "vv"},
    {"getnextline", false, GetnextlineCommand, "vv"},
    {"ispage", false, IspageCommand, "v"},
};

}  // namespace

std::span<const CommandRow> OutputCommandRows() {
  return kRows;
}
