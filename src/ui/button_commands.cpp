// Commands of the buttons: defining them, their settings and the button waits.
#include <algorithm>
#include <cctype>
#include <string>

#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "text/text_state.h"
#include "ui/button_wait.h"
#include "ui/buttons.h"
#include "ui/exbtn_string.h"
#include "ui/ui_commands.h"

namespace {

// Reads one more operand together with its comma. Each call moves the script cursor, so calls must
// run in script order. Callers put them in separate declarators, which C++ evaluates left to
// right; as arguments of a single function call their order would be unspecified.
int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

// The number is checked here, not while it is read, so the commands below take all their operands
// first and then ask for the sprite.
Sprite& SpriteOperand(Engine& engine, int n) {
  if (n < 0 || n >= kSpriteCount)
    ErrorBox(engine, "エラー", "スプライト番号" + std::to_string(n) + "は0～999の範囲外です。");
  return engine.graphics.run.sprites.sprites[n];
}

// A sprite button over the sprite's position and cell size.
ButtonSlot SpriteButton(const Sprite& sprite, int n, int number, bool extended) {
  // The sprite number travels in the sourceY argument, coded as a negative value that MakeButton
  // decodes. Sprite 5 becomes -6 for a plain button and -1005 for an extended one, and both decode
  // to target 5. The rectangle is taken from the sprite's position at this moment.
  return MakeButton(number, sprite.x, sprite.y, VisibleWidth(sprite.slot),
                    sprite.slot.surface.height, 0, extended ? -n - 1000 : -n - 1);
}

// The word clear (not a string alias that merely begins with it).
bool ClearWordFollows(Engine& engine) {
  SkipSpaces(engine);
  const char* p = engine.script.buffer.c_str() + engine.script.cursor;
  // Setting bit 0x20 folds ASCII capitals to small letters, so CLEAR matches too. The terminating
  // null becomes 0x20, which equals no letter of the word, so the loop stops at the end of the
  // buffer.
  for (const char c : std::string_view("clear"))
    if ((*p++ | 0x20) != c) return false;
  const bool wordEnds = !(std::isalnum(static_cast<unsigned char>(*p)) || *p == '_');
  // The cursor passes the word only on a full match. Otherwise only spaces have been skipped and
  // ReadString still finds the whole operand, for instance an alias such as clear_bg.
  if (wordEnds) engine.script.cursor += 5;
  return wordEnds;
}

// Settings and buttons are reset before the operand is read, so both forms start from an empty
// list. The clear form returns early and leaves the loaded button image as it was.
void Btndef(Engine& engine) {
  engine.ui.run.settings = ButtonSettings{};
  engine.ui.saved.buttons.clear();
  if (ClearWordFollows(engine)) return;
  std::string name;
  ReadString(engine, name);
  SetButtonImage(engine, name);
}

void Btn(Engine& engine) {
  const int number = ReadNumber(engine);
  const int x = NextNumber(engine), y = NextNumber(engine);
  const int width = NextNumber(engine), height = NextNumber(engine);
  const int sourceX = NextNumber(engine), sourceY = NextNumber(engine);
  // With sourceX and sourceY at zero or above this is an image button. MakeButton takes negative
  // values as the coding for text and sprite buttons.
  AddButton(engine, MakeButton(number, x, y, width, height, sourceX, sourceY));
}

// spbtn, existspbtn, cellcheckspbtn, spbtn2: `minCells` cells needed; `replace` takes the first
// slot with the same number.
template <int minCells, bool replace>
void SpriteButtonCommand(Engine& engine) {
  const int n = ReadNumber(engine);
  const int number = NextNumber(engine);
  const Sprite& sprite = SpriteOperand(engine, n);
  ButtonSlot slot = SpriteButton(sprite, n, number, false);
  // Both ways out of this branch return, so the picture and cell test further down applies only to
  // the appending forms.
  if (replace) {
    for (ButtonSlot& existing : engine.ui.saved.buttons)
      if (existing.number == number) {
        // Overwriting in place keeps the slot's position in the list, and with it its rank in
        // ButtonAt, which tries later slots first.
        existing = slot;
        return;
      }
    return AddButton(engine, slot);
  }
  // A sprite without a picture, or with fewer cells than needed, gives no button and no error. The
  // operands have been read by then, so the script goes on normally.
  if (HasPicture(sprite.slot) && sprite.slot.cellCount >= minCells) AddButton(engine, slot);
}

template <int minCells>
void ExtendedButtonCommand(Engine& engine) {
  const int n = ReadNumber(engine);
  const int number = NextNumber(engine);
  ExpectComma(engine);
  std::string spec;
  ReadString(engine, spec);
  const Sprite& sprite = SpriteOperand(engine, n);
  // Tested only after the string was read; returning earlier would leave the cursor in the middle
  // of the command.
  if (!HasPicture(sprite.slot) || sprite.slot.cellCount < minCells) return;
  ButtonSlot slot = SpriteButton(sprite, n, number, true);
  // Kept as text and applied when the button is drawn highlighted.
  slot.extendedSpec = spec;
  AddButton(engine, slot);
}

// This string is applied whenever an extended button is drawn, before the button's own string.
// Being part of the settings, it is lost at the next btndef.
void ExbtnD(Engine& engine) {
  ReadString(engine, engine.ui.run.settings.defaultSpec);
}

void Cselbtn(Engine& engine) {
  const int item = ReadNumber(engine);
  const int number = NextNumber(engine);
  const int x = NextNumber(engine), y = NextNumber(engine);
  const auto& texts = engine.ui.run.customTexts;
  // Counts two bytes of text as one character cell, so 12 bytes are 6 cells, and with an advanceX
  // of 26 the horizontal button is 156 pixels wide. An unknown item has 0 cells, which makes an
  // empty rectangle that no point can hit.
  const int cells = item >= 0 && item < static_cast<int>(texts.size())
                        ? static_cast<int>(texts[item].size()) / 2
                        : 0;
  const TextWindow& w = engine.text.window;
  const int width = w.vertical ? w.advanceX : cells * w.advanceX;
  const int height = w.vertical ? cells * w.advanceY : w.advanceY;
  // The item number is coded in a negative sourceX: item 2 is passed as -3 and decoded to target
  // 2.
  AddButton(engine, MakeButton(number, x, y, width, height, -item - 1, 0));
}

// The slots with this number stay in the list and only move to x 999, so the indexes of the other
// buttons do not shift.
void Delbtn(Engine& engine) {
  const int number = ReadNumber(engine);
  for (ButtonSlot& slot : engine.ui.saved.buttons)
    if (slot.number == number) {
      slot.x = 999;
      slot.x2 = 999 + slot.width - 1;
    }
}

// Drops the n buttons defined last: of 5 buttons, n = 2 leaves 3. The clamp turns n = 9 into an
// empty list, and keeps a negative n from growing the list with blank slots.
void Btncancel(Engine& engine) {
  auto& buttons = engine.ui.saved.buttons;
  const int n = ReadNumber(engine);
  const int count = static_cast<int>(buttons.size()) - n;
  buttons.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(buttons.size()))));
}

// Commands that set one number of the button settings.
template <int ButtonSettings::*field>
void SetSetting(Engine& engine) {
  // The field is a template argument, so each instance is an ordinary function that fits the
  // command table.
  engine.ui.run.settings.*field = ReadNumber(engine);
}

void Btndown(Engine& engine) {
  engine.ui.run.settings.pressMode = ReadNumber(engine) != 0;
}

template <bool ButtonSettings::*field>
void SetFlag(Engine& engine) {
  // The command can only switch the flag on; btndef switches it off by replacing all the settings.
  engine.ui.run.settings.*field = true;
}

template <bool KeyCaptures::*field>
void SetCapture(Engine& engine) {
  engine.ui.run.settings.keys.*field = true;
}

template <bool UiGameState::*field>
void SetGameFlag(Engine& engine) {
  // These flags live in the game state, which btndef does not reset.
  engine.ui.game.*field = true;
}

void Getmouseover(Engine& engine) {
  ButtonSettings& s = engine.ui.run.settings;
  // Both ends belong to the range, and the wait ignores it unless the minimum is above 0.
  s.mouseOverMin = ReadNumber(engine);
  s.mouseOverMax = NextNumber(engine);
}

void Escoutcursor(Engine& engine) {
  ButtonSettings& s = engine.ui.run.settings;
  s.escX = ReadNumber(engine);
  s.escY = NextNumber(engine);
  s.escPointer = true;
}

template <bool waitsVoice>
void Btntime(Engine& engine) {
  // A negative time means that the wait gets no deadline.
  engine.ui.run.settings.timeoutMs = ReadNumber(engine);
  engine.ui.run.settings.timeoutWaitsVoice = waitsVoice;
}

void Getbtntimer(Engine& engine) {
  const auto v = ReadResultTarget(engine, "getbtntimerの第一引数は数字変数です。");
  // The value is the one the last button wait stored, not a running clock.
  StoreResult(engine, v, engine.ui.run.elapsedMs);
}

void Isdown(Engine& engine) {
  const auto v = ReadResultTarget(engine, "isdownの引数は数字変数です。");
  // Without the focus the answer is 0, even if the held flag is still set.
  StoreResult(engine, v, engine.input.leftButtonHeld && engine.platform.HasFocus() ? 1 : 0);
}

constexpr std::string_view kBtnwaitMessage = "btnwaitの第一引数は数字変数です。";
constexpr std::string_view kTextbtnwaitMessage = "textbtnwaitの第一引数は数字変数です。";

void Btnwait(Engine& engine) {
  const auto v = ReadResultTarget(engine, kBtnwaitMessage);
  const int result = RunButtonWait(engine, ButtonWaitMode::Plain);
  // Only a chosen button clears the list and the image. After 0 or a negative result the buttons
  // remain, and the script can wait on them again.
  if (result >= 1) ClearButtons(engine);
  StoreResult(engine, v, result);
}

template <ButtonWaitMode mode>
void KeepingWait(Engine& engine) {
  const auto v = ReadResultTarget(
      engine, mode == ButtonWaitMode::Plain ? kBtnwaitMessage : kTextbtnwaitMessage);
  StoreResult(engine, v, RunButtonWait(engine, mode));
}

void Tbtnwait(Engine& engine) {
  const auto v = ReadResultTarget(engine, "tbtnwaitの第一引数は数字変数です。");
  const int result = RunLinkWait(engine);
  // Must follow the wait, which looks up the clicked link's number in this table. The links go
  // whatever the result was.
  engine.text.page.links.clear();
  StoreResult(engine, v, result);
}

void Noteraseman(Engine& engine) {
  engine.graphics.game.notEraseMan = true;
}

// Applies an extended button string to the sprites at once.
void SpStr(Engine& engine) {
  std::string spec;
  ReadString(engine, spec);
  ApplyExtendedSpec(engine, spec);
}

// The letters of the last column mirror what the handler reads: n a number, s a string, x a
// variable for the result. Change them together with the handler.
const CommandRow kRows[] = {
    {"spstr", false, SpStr, "s"},
    {"btndef", false, Btndef, "s"},
    {"btn", false, Btn, "nnnnnnn"},
    {"spbtn", false, SpriteButtonCommand<1, false>, "nn"},
    {"existspbtn", false, SpriteButtonCommand<1, false>, "nn"},
    {"cellcheckspbtn", false, SpriteButtonCommand<2, false>, "nn"},
    {"spbtn2", false, SpriteButtonCommand<1, true>, "nn"},
    {"exbtn", false, ExtendedButtonCommand<1>, "nns"},
    {"cellcheckexbtn", false, ExtendedButtonCommand<2>, "nns"},
    {"exbtn_d", false, ExbtnD, "s"},
    {"cselbtn", false, Cselbtn, "nnnn"},
    {"delbtn", false, Delbtn, "n"},
    {"btncancel", false, Btncancel, "n"},
    {"maskbtn", false, SetSetting<&ButtonSettings::mask>, "n"},
    {"btnarea", false, SetSetting<&ButtonSettings::areaLimit>, "n"},
    {"btndown", false, Btndown, "n"},
    {"transbtn", false, SetFlag<&ButtonSettings::transparentHit>, ""},
    {"spclclk", false, SetFlag<&ButtonSettings::spaceIsClick>, ""},
    {"getmouseover", false, Getmouseover, "nn"},
    {"escoutcursor", false, Escoutcursor, "nn"},
    {"getpageup", false, SetCapture<&KeyCaptures::pageUp>, ""},
    {"getpage", false, SetCapture<&KeyCaptures::page>, ""},
    {"getinsert", false, SetCapture<&KeyCaptures::insert>, ""},
    {"getzxc", false, SetCapture<&KeyCaptures::zxc>, ""},
    {"getenter", false, SetCapture<&KeyCaptures::enter>, ""},
    {"gettab", false, SetCapture<&KeyCaptures::tab>, ""},
    {"getfunction", false, SetCapture<&KeyCaptures::function>, ""},
    {"getcursor", false, SetCapture<&KeyCaptures::cursor>, ""},
    {"getskipoff", false, SetCapture<&KeyCaptures::skipOff>, ""},
    {"usewheel", true, SetGameFlag<&UiGameState::useWheel>, ""},
    {"useescspc", true, SetGameFlag<&UiGameState::useEscSpc>, ""},
    {"btnnowindowerase", true, SetGameFlag<&UiGameState::noWindowErase>, ""},
    {"btntime", false, Btntime<false>, "n"},
    {"btntimer", false, Btntime<false>, "n"},
    {"btntime2", false, Btntime<true>, "n"},
    {"getbtntimer", false, Getbtntimer, "x"},
    {"isdown", false, Isdown, "x"},
    {"btnwait", false, Btnwait, "x"},
    {"btnwait2", false, KeepingWait<ButtonWaitMode::Plain>, "x"},
    {"textbtnwait", false, KeepingWait<ButtonWaitMode::TextButton>, "x"},
    {"selectbtnwait", false, KeepingWait<ButtonWaitMode::SelectButton>, "x"},
    {"tbtnwait", false, Tbtnwait, "x"},
    {"noteraseman", false, Noteraseman, ""},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const CommandRow> ButtonCommandRows() {
  return kRows;
}
