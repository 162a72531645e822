// The shell's rows of the command table: define-block switches, window queries and debugging
// aids.
#include "app/command_groups.h"
#include "kernel/debug.h"
#include "kernel/engine.h"
#include "platform/files.h"
#include "script/variables.h"
#include "ui/ui_state.h"

namespace {

// Operands are read from the script as they are needed: the width is stored before the comma and
// the second variable are read, so an error there comes after the first variable has been set.
void GetWindowSize(Engine& engine) {
  SetNumVar(engine, ReadNumVarTarget(engine, "getwindowsizeの第一引数は数字変数です。"),
            engine.screen.width);
  ExpectComma(engine);
  SetNumVar(engine, ReadNumVarTarget(engine, "getwindowsizeの第ニ引数は数字変数です。"),
            engine.screen.height);
}

void IsFull(Engine& engine) {
  SetNumVar(engine, ReadNumVarTarget(engine, "isfullの引数は数字変数です。"),
            engine.input.fullScreen ? 1 : 0);
}

void ChkDbg(Engine& engine) {
  // Only the presence of the file decides between 1 and 0; its contents play no part here.
  SetNumVar(engine, ReadNumVarTarget(engine, "chkdbgの第一引数は数字変数です。"),
            FileExists("58203741") ? 1 : 0);
}

void DebugLog(Engine& engine) {
  engine.kernel.debug.traceLog = ReadNumber(engine);
}

// The last field has one letter per operand, in the order the handler reads them: "v" a number
// variable, "n" a number. Keep it in step with the handler.
constexpr CommandRow kRows[] = {
    {"ctrlalt", true, [](Engine& e) { e.kernel.game.ctrlAlt = true; }, ""},
    {"mode_ext", true, [](Engine& e) { e.kernel.game.modeExt = true; }, ""},
    {"mode_kanade", true, [](Engine& e) { e.ui.game.modeKanade = true; }, ""},
    {"errorsave", true, [](Engine& e) { e.kernel.debug.errorSave = true; }, ""},
    {"chkdbg", true, ChkDbg, "v"},
    {"createdebugwindow", true, OpenDebugWindow, ""},
    {"getwindowsize", false, GetWindowSize, "vv"},
    {"isfull", false, IsFull, "v"},
    {"debuglog", false, DebugLog, "n"},
};

}  // namespace

std::span<const CommandRow> ShellCommands() {
  return kRows;
}
