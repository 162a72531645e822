// Commands of the waits: click waits, timed waits, the script timer, the click cursors, the
// mouse pointer and the traps.
#include <functional>

#include "archive/file_access.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/run_restart.h"
#include "kernel/wait_loop.h"
#include "platform/files.h"
#include "platform/os.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "text/text_commands.h"
#include "text/text_state.h"
#include "text/traps.h"
#include "text/wait.h"
#include "text/window_screen.h"

namespace {

// For operands after the first: the comma must be consumed before the number, so handlers read
// their first operand with ReadNumber.
int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

// After a script-level click wait: a game ended from a menu restarts the run.
void AfterClickCommand(Engine& engine) {
  if (engine.kernel.requests.pendingRestart) RestartRun(engine);
}

void ClickCommand(Engine& engine) {
  // WaitClick picks its behaviour from this kind. With None it draws no cursor and routes neither
  // the right click nor the wheel, so a kind left from earlier text must not remain here.
  engine.text.wait.waitKind = WaitKind::None;
  WaitClick(engine);
  AfterClickCommand(engine);
}

void LrclickCommand(Engine& engine) {
  InputState& input = engine.input;
  // Clicks noted before the command would make `until` true on the first pass and end the wait
  // unseen.
  input.leftClick = input.rightClick = false;
  WaitSpec spec;
  spec.playerWait = true;
  spec.sleepMs = 1;
  spec.until = [&input] { return input.leftClick || input.rightClick; };
  Wait(engine, spec);
  // Must be read before the flags are cleared below. A left click gives 1, also when both flags
  // are set; a right click, or a wait that ended with neither flag, gives 0.
  engine.script.returnValue = input.leftClick ? 1 : 0;
  input.leftClick = input.rightClick = false;
  AfterClickCommand(engine);
}

void ClickposCommand(Engine& engine) {
  // Both targets are parsed before the wait, while the script position is still at the operands;
  // the values are stored only after the click, from the position the input state then holds.
  const int vx = ReadNumVarTarget(engine, "clickposの第一引数は数字変数です。");
  ExpectComma(engine);
  const int vy = ReadNumVarTarget(engine, "clickposの第ニ引数は数字変数です。");
  ClickCommand(engine);
  SetNumVar(engine, vx, engine.input.clickX);
  SetNumVar(engine, vy, engine.input.clickY);
}

void GetmouseposCommand(Engine& engine) {
  const int vx = ReadNumVarTarget(engine, "getmouseposの第一引数は数字変数です。");
  ExpectComma(engine);
  const int vy = ReadNumVarTarget(engine, "getmouseposの第ニ引数は数字変数です。");
  const PointerPosition pointer = engine.platform.Pointer();
  SetNumVar(engine, vx, pointer.x);
  SetNumVar(engine, vy, pointer.y);
}

void MovemousecursorCommand(Engine& engine) {
  // x goes into a local first because C++ does not fix the order in which call arguments are
  // evaluated; two reads inside the call could take the operands in the wrong order.
  const int x = ReadNumber(engine);
  engine.platform.WarpPointer(x, NextNumber(engine));
}

void MousecursorCommand(Engine& engine) {
  // A bare word starting with o is read as a token and has to be exactly off; anything else is
  // read as a string naming the picture.
  const char c = SkipSpaces(engine);
  if (c == 'o' || c == 'O') {
    std::string word;
    ReadToken(engine, word);
    if (word != "off")
      ErrorBox(engine, "エラー", "mousecursorのパラメータは、offかファイル名です。");
    engine.text.pointerImage.clear();
    engine.platform.SetPointerImage("");
    return;
  }
  std::string name;
  ReadString(engine, name);
  // The name is checked before it is stored or used to look for a file.
  RequireNameInGameFolder(engine, name);
  engine.text.pointerImage = name;
  // A loose file wins over one in the archives. pointerImage keeps the name as the script gave it,
  // not the resolved path.
  if (auto loose = ResolveExisting(name)) {
    engine.platform.SetPointerImage(*loose);
    return;
  }
  // From the archives: through a temporary file, removed once the pointer holds the image.
  auto bytes = ReadDataFile(engine, name);
  const PrivateTempDir* temp = engine.kernel.tempDir.get();
  if (!bytes || !temp || temp->Path().empty())
    ErrorBox(engine, "エラー", "カーソルファイルが見つかりません。");
  const std::string path = temp->Path() + "mousecursor.cur";
  if (!WriteFileAtomically(path, *bytes))
    ErrorBox(engine, "エラー", "カーソルファイルが見つかりません。");
  engine.platform.SetPointerImage(path);
  RemoveFile(path);
}

// Shared by setcursor and abssetcursor, which differ only in the `relative` flag. The operands are
// the cursor number, the picture, then the two offsets, and the picture is loaded once all of them
// are read.
void LoadCursor(Engine& engine, bool relative) {
  const int n = ReadNumber(engine);
  // The number indexes the cursors array below, so the check has to come before that access.
  if (n != 0 && n != 1)
    ErrorBox(engine, "エラー", "カーソルは０（通常）と１（クリック消去用）です。");
  ExpectComma(engine);
  std::string spec;
  ReadString(engine, spec);
  ClickCursor& cursor = engine.text.wait.cursors[n];
  cursor.offsetX = NextNumber(engine);
  cursor.offsetY = NextNumber(engine);
  cursor.relative = relative;
  LoadImageSpec(engine, cursor.slot, spec);
}

void SetcursorCommand(Engine& engine) {
  LoadCursor(engine, true);
}

void AbssetcursorCommand(Engine& engine) {
  LoadCursor(engine, false);
}

// wait and delay both go through WaitTime. With false, neither a button release nor skipping is
// set to end the wait; delay passes true and lets both end it.
void WaitCommand(Engine& engine) {
  WaitTime(engine, ReadNumber(engine), false);
}

void DelayCommand(Engine& engine) {
  WaitTime(engine, ReadNumber(engine), true);
}

void ResettimerCommand(Engine& engine) {
  // The one base that gettimer and waittimer measure from. The timer trap does not use it: it sets
  // its own deadline from the current ticks.
  engine.text.wait.timerBase = engine.platform.Ticks();
}

void GettimerCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "gettimerの引数は数字変数です。");
  // The difference is taken before the cast, so it stays right when the 32-bit tick count wraps:
  // base 4294967290 and now 10 give 16.
  SetNumVar(engine, variable,
            static_cast<int32_t>(engine.platform.Ticks() - engine.text.wait.timerBase));
}

// The deadline counts from the last resettimer, not from now, so time the script has already used
// is taken off: base 1000 and operand 500, reached at tick 1300, leave 200 ms to wait.
void WaittimerCommand(Engine& engine) {
  Wait(engine,
       WaitSpec::Timed(engine.text.wait.timerBase + static_cast<uint32_t>(ReadNumber(engine))));
}

// Waits in 1 ms steps, keeping the animations going, while `waiting` holds.
void WaitWhile(Engine& engine, std::function<bool()> waiting) {
  // Until takes the condition that ends the wait, hence the negation. Capturing `waiting` by
  // reference is enough because Wait runs before this function returns.
  WaitSpec spec = WaitSpec::Until([&waiting] { return !waiting(); });
  spec.sleepMs = 1;
  Wait(engine, spec);
}

void WaitFor(Engine& engine, uint32_t ms) {
  WaitSpec spec = WaitSpec::Timed(engine.platform.Ticks() + ms);
  spec.sleepMs = 1;
  Wait(engine, spec);
}

// spwait: waits until the sprite's animation has run to its end, then one interval more. A
// sprite without animation cells has nothing to wait for and returns at once.
void SpwaitCommand(Engine& engine) {
  const int n = ReadNumber(engine);
  // A number outside the sprite table is ignored without an error, and must not reach the array
  // access below.
  if (n < 0 || n >= kSpriteCount) return;
  // A reference, not a copy: the conditions below have to see the cell change while the wait keeps
  // the animation going.
  SpriteSlot& slot = engine.graphics.run.sprites.sprites[n].slot;
  if (engine.graphics.run.sprites.sprites[n].spec.empty() || slot.cellCount < 2) return;
  const int mode = slot.animationMode;
  // Outside mode 1 the animation may be resting on cell 0 when the command starts. For mode 2 that
  // is also the end cell, so without this first wait the next one would end before the sprite had
  // moved.
  if (mode != 1 && slot.currentCell == 0) WaitWhile(engine, [&] { return slot.currentCell == 0; });
  // Mode 2 runs there and back and so ends on cell 0, the others on the last cell: with 4 cells
  // the end is 0 in mode 2 and 3 in mode 1.
  const int endCell = mode == 2 ? 0 : slot.cellCount - 1;
  WaitWhile(engine, [&] { return mode > 2 || slot.currentCell != endCell; });
  const int saved = slot.cellInterval;
  const bool perCell = saved == kPerCellDurations;
  const size_t cell = static_cast<size_t>(slot.currentCell);
  // How long the end cell stays. With per-cell durations of 100, 50 and 200, cell 2 gives 200; a
  // cell beyond the end of that list gives 0.
  const int interval = !perCell                           ? saved
                       : cell < slot.cellDurations.size() ? slot.cellDurations[cell]
                                                          : 0;
  // A mode 1 animation stops on its last cell by itself, so it needs no holding.
  if (mode == 1) {
    WaitFor(engine, static_cast<uint32_t>(interval));
    return;
  }
  // Hold the sprite on its end cell for that time.
  slot.cellInterval = 99999;
  WaitFor(engine, static_cast<uint32_t>(interval));
  slot.cellInterval = saved;
  slot.animationStart = 0;
}

// The trap commands differ only in the kind they pass. It matters only when the operand is a
// label: off, stop and resume return before the kind is looked at.
void TrapCommand(Engine& engine) {
  ClickTrapCommand(engine, ClickTrapKind::Left);
}
void LrTrapCommand(Engine& engine) {
  ClickTrapCommand(engine, ClickTrapKind::LeftRight);
}
// Right and LeftRight share one case in ClickTrapCommand, so r_trap arms the same trap as lr_trap
// and a left click fires it as well.
void RTrapCommand(Engine& engine) {
  ClickTrapCommand(engine, ClickTrapKind::Right);
}
// The variants ending in 2 also fire when the skip mode is on, without any click.
void Trap2Command(Engine& engine) {
  ClickTrapCommand(engine, ClickTrapKind::LeftSkip);
}
void LrTrap2Command(Engine& engine) {
  ClickTrapCommand(engine, ClickTrapKind::LeftRightSkip);
}

// The last column follows the reads of the handler, as in nsnn for LoadCursor: number, string,
// number, number. Change both together. The ms of timertrap is in brackets because it is read only
// after a label.
const CommandRow kRows[] = {
    {"click", false, ClickCommand, ""},
    {"spwait", false, SpwaitCommand, "n"},
    {"lrclick", false, LrclickCommand, ""},
    {"clickpos", false, ClickposCommand, "vv"},
    {"getmousepos", false, GetmouseposCommand, "vv"},
    {"movemousecursor", false, MovemousecursorCommand, "nn"},
    {"mousecursor", false, MousecursorCommand, "s"},
    {"setcursor", false, SetcursorCommand, "nsnn"},
    {"abssetcursor", false, AbssetcursorCommand, "nsnn"},
    {"wait", false, WaitCommand, "n"},
    {"delay", false, DelayCommand, "n"},
    {"resettimer", false, ResettimerCommand, ""},
    {"gettimer", false, GettimerCommand, "v"},
    {"waittimer", false, WaittimerCommand, "n"},
    {"trap", false, TrapCommand, "l"},
    {"lr_trap", false, LrTrapCommand, "l"},
    {"r_trap", false, RTrapCommand, "l"},
    {"trap2", false, Trap2Command, "l"},
    {"lr_trap2", false, LrTrap2Command, "l"},
    {"timertrap", false, TimerTrapCommand, "l[n]"},
};

}  // namespace

std::span<const CommandRow> WaitCommandRows() {
  return kRows;
}
