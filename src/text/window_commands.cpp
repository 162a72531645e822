// Commands of the text window and its fonts: setwindow and its variants, writing direction,
// position, faces and the define-block font settings.
#include "graphics/colour_operand.h"
#include "graphics/effect_type.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/run_restart.h"
#include "platform/encoding.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "text/backlog.h"
#include "text/output.h"
#include "text/page.h"
#include "text/text_commands.h"
#include "text/text_state.h"
#include "text/window_screen.h"

namespace {

int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

// The window background: "#rrggbb" or an ImageSpec; with `setRect` the rectangle follows
// (for an image only its top-left, the rest from the picture).
void ReadWindowBackground(Engine& engine, bool setRect) {
  // Colour and picture exclude each other: a colour releases the picture slot, and a picture sets
  // the colour to -1.
  TextWindow& w = engine.text.window;
  if (SkipSpaces(engine) == '#') {
    w.colour = static_cast<int32_t>(ReadBareColour(engine));
    ReleaseSlot(w.image);
    if (!setRect) return;
    w.x1 = NextNumber(engine);
    w.y1 = NextNumber(engine);
    w.x2 = NextNumber(engine);
    w.y2 = NextNumber(engine);
    return;
  }
  std::string spec;
  ReadString(engine, spec);
  LoadImageSpec(engine, w.image, spec);
  w.image.specText = spec;
  w.colour = -1;
  if (!setRect) return;
  w.x1 = NextNumber(engine);
  w.y1 = NextNumber(engine);
  // The corners are inclusive, hence the -1: a picture 100 pixels wide placed at x1 = 10 ends at
  // x2 = 109.
  w.x2 = w.x1 + CellWidth(w.image) - 1;
  w.y2 = w.y1 + w.image.surface.height - 1;
}

// The old window is hidden and its page cleared first, while `w` still holds the old geometry;
// only then do the operands overwrite it.
void SetWindow(Engine& engine, bool flushBacklog) {
  TextWindow& w = engine.text.window;
  int& erase = engine.text.page.eraseTextWindow;
  const int keptErase = erase;
  // Forced to 1 just for this hide, whatever the script has chosen, and put back right after so
  // that the setting survives the command.
  erase = 1;
  HideTextWindow(engine);
  erase = keptErase;
  ClearPage(engine);
  if (flushBacklog) FlushBacklog(engine);
  w.originX = ReadNumber(engine);
  w.originY = NextNumber(engine);
  w.charsPerLine = NextNumber(engine);
  w.lines = NextNumber(engine);
  // Only negative counts are refused; zero passes.
  if (w.charsPerLine < 0 || w.lines < 0)
    ErrorBox(engine, "エラー", "setwindowの縦横文字数指定が間違っています。");
  w.fontWidth = NextNumber(engine);
  w.fontHeight = NextNumber(engine);
  // The operand is the gap between characters, while the field holds the whole step: a font width
  // of 24 and a gap of 2 give 26. The font size must therefore be read first.
  w.advanceX = NextNumber(engine) + w.fontWidth;
  w.advanceY = NextNumber(engine) + w.fontHeight;
  w.textSpeed = NextNumber(engine);
  w.bold = NextNumber(engine) != 0;
  w.shadow = NextNumber(engine) != 0;
  // ReadWindowBackground starts directly at its operand. Here others precede it, so the comma is
  // consumed first; in setwindow2 it is the first operand and there is none.
  ExpectComma(engine);
  ReadWindowBackground(engine, true);
  PresentDisplay(engine);
}

void SetWindowCommand(Engine& engine) {
  SetWindow(engine, true);
}

// Same as setwindow, but the page is cleared without flushing the backlog.
void SetWindow3Command(Engine& engine) {
  SetWindow(engine, false);
}

// Changes only the background and keeps the rectangle, so one area serves both redraws: first
// without the window, then with the new background. Both are shown without the window effect, and
// the window ends up drawn even if it was not before.
void SetWindow2Command(Engine& engine) {
  TextWindow& w = engine.text.window;
  const ScreenRect area{w.x1, w.y1, w.x2, w.y2};
  w.drawn = false;
  ShowArea(engine, area, false);
  ReadWindowBackground(engine, false);
  w.drawn = true;
  ShowArea(engine, area, false);
}

void TateyokoCommand(Engine& engine) {
  TextWindow& w = engine.text.window;
  w.pendingVertical = ReadNumber(engine) != 0;
  // The direction changes at once only when the text position is at the start. Otherwise just the
  // pending value is set, so text already on the page keeps its direction.
  if (w.column == 0 && w.line == 0) w.vertical = w.pendingVertical;
}

void IndentCommand(Engine& engine) {
  engine.text.window.indent = ReadNumber(engine);
}

void LocateCommand(Engine& engine) {
  TextWindow& w = engine.text.window;
  w.column = ReadNumber(engine);
  w.line = NextNumber(engine);
}

void BrCommand(Engine& engine) {
  NewLine(engine);
}

void PuttextCommand(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  OutputText(engine, text);
  // A restart requested while the text was being put out is carried out here, once the output has
  // returned.
  if (engine.kernel.requests.pendingRestart) RestartRun(engine);
}

void SetfontCommand(Engine& engine) {
  ReadString(engine, engine.text.game.selectedFace);
}

void DefaultfontCommand(Engine& engine) {
  ReadString(engine, engine.text.game.defaultFace);
}

void ShadedistanceCommand(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  game.shadeDx = ReadNumber(engine);
  game.shadeDy = NextNumber(engine);
  // Records that the script gave a distance, which the two numbers alone could not show.
  game.shadeDistanceGiven = true;
}

void WindowchipCommand(Engine& engine) {
  // Each use adds one more sprite number. It is not checked here; SetWindowChipsVisible passes
  // over numbers outside the sprite table.
  engine.text.game.windowChips.push_back(ReadNumber(engine));
}

// The effect that shows and hides the window: a type, then for any type but 1 its duration, and
// for the rule wipes (15, 18) their mask picture.
void WindoweffectCommand(Engine& engine) {
  WindowEffect& effect = engine.text.windowEffect;
  // Reset first, because the operands that follow depend on the type: after type 1 no duration or
  // mask from an earlier command may remain.
  effect = WindowEffect{};
  effect.type = ReadNumber(engine);
  if (effect.type == 1) return;
  effect.durationMs = NextNumber(engine);
  if (!UsesRuleImage(static_cast<EffectType>(effect.type))) return;
  ExpectComma(engine);
  ReadString(engine, effect.image);
}

void WindowbackCommand(Engine& engine) {
  engine.graphics.game.windowBack = true;
}

void LinkcolorCommand(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  game.linkRed = ReadNumber(engine);
  game.linkGreen = NextNumber(engine);
  game.linkBlue = NextNumber(engine);
}

// As in setwindow, the gaps are added to the font size, so width and height are stored before
// them: width 20 and gap 2 give an advance of 22.
void SpfontCommand(Engine& engine) {
  SpriteTextFont& font = engine.text.game.spriteFont;
  ReadString(engine, font.face);
  font.width = NextNumber(engine);
  font.height = NextNumber(engine);
  font.advanceX = font.width + NextNumber(engine);
  font.advanceY = font.height + NextNumber(engine);
  font.bold = NextNumber(engine) != 0;
  font.shadow = NextNumber(engine) != 0;
}

// Looks at every second byte, which in purely double-byte text is the first byte of a character. A
// full-width character followed by A fails at index 2, since A is no lead byte. An empty string
// passes.
bool AllFullWidth(const std::string& sjis) {
  for (size_t i = 0; i < sjis.size(); i += 2)
    if (!IsSjisLeadByte(static_cast<uint8_t>(sjis[i]))) return false;
  return true;
}

// The field is the platform's text entry; the rectangle and font size only place it there.
void TextfieldCommand(Engine& engine) {
  const int variable =
      ReadStrVarTarget(engine, "textfield命令の第一引数は文字列変数です", kErrorCaption);
  engine.script.returnValue = 0;
  // These values are not used, but they must be read to bring the script position to the
  // full-width flag.
  for (int i = 0; i < 6; ++i) NextNumber(engine);
  const bool fullWidthOnly = NextNumber(engine) != 0;
  // Lives until the function returns, so it covers repeated prompts too.
  PlayerWait guard(engine.platform);
  std::string initial = GetStrVar(engine, variable);
  for (;;) {
    auto typed = engine.platform.AskText("文字列入力", "", SjisToUtf8(initial));
    // Cancelling leaves the variable as it was.
    if (!typed) return;
    // The limit counts Shift_JIS bytes, not characters: 256 bytes hold 128 full-width ones.
    std::string text = Utf8ToSjis(*typed).substr(0, 256);
    if (fullWidthOnly && !AllFullWidth(text)) {
      engine.platform.ShowMessageBox("文字列入力", "全て全角文字で入力してください。",
                                     MessageBoxStyle::Ok, MessageBoxIcon::Warning);
      // The refused text becomes the next prompt's starting text, so the player can correct it
      // instead of typing it again.
      initial = text;
      continue;
    }
    SetStrVar(engine, variable, text);
    return;
  }
}

// In the setwindow pattern, c is the background. Two numbers always follow it, the top-left
// corner; the bracketed pair is read only after a colour, since a picture supplies its own size.
const CommandRow kRows[] = {
    {"setwindow", false, SetWindowCommand, "nnnnnnnnnnncnn[nn]"},
    {"setwindow3", false, SetWindow3Command, "nnnnnnnnnnncnn[nn]"},
    {"setwindow2", false, SetWindow2Command, "c"},
    {"tateyoko", false, TateyokoCommand, "n"},
    {"indent", false, IndentCommand, "n"},
    {"locate", false, LocateCommand, "nn"},
    {"br", false, BrCommand, ""},
    {"puttext", false, PuttextCommand, "s"},
    {"setfont", false, SetfontCommand, "s"},
    {"defaultfont", true, DefaultfontCommand, "s"},
    {"shadedistance", true, ShadedistanceCommand, "nn"},
    {"windowchip", true, WindowchipCommand, "n"},
    {"windowback", true, WindowbackCommand, ""},
    {"windoweffect", false, WindoweffectCommand, "n[n[s]]"},
    {"linkcolor", true, LinkcolorCommand, "nnn"},
    {"spfont", true, SpfontCommand, "snnnnnn"},
    {"textfield", false, TextfieldCommand, "tnnnnnnn"},
};

}  // namespace

std::span<const CommandRow> WindowCommandRows() {
  return kRows;
}
