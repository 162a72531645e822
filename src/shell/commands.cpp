// The shell's rows of the command table: define-block switches and debugging aids.
#include "script/command_table.h"
#include "shell/engine.h"

namespace {

constexpr CommandRow kRows[] = {
    {"ctrlalt", true, [](Engine& e) { e.shell.ctrlAlt = true; }},
    {"mode_ext", true, [](Engine& e) { e.shell.modeExt = true; }},
    {"mode_kanade", true, [](Engine& e) { e.shell.modeKanade = true; }},
    {"mode_saya", true, [](Engine& e) { e.shell.modeSaya = true; }},
    {"errorsave", true, [](Engine& e) { e.shell.debug.errorSave = true; }},
};

}  // namespace

std::span<const CommandRow> ShellCommands() {
  return kRows;
}
