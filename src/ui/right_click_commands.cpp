// The right-click configuration (`rmenu`, `roff`, `rmode`), `systemcall` and `reset`.
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/run_restart.h"
#include "platform/encoding.h"
#include "save/save_state.h"
#include "script/command_table.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "text/wait.h"
#include "ui/menu_table.h"
#include "ui/system_menu.h"
#include "ui/ui_commands.h"
#include "ui/ui_state.h"

namespace {

// Replaces the whole right-click menu with the pairs of text and action word that follow. The old
// entries go first, so a second rmenu does not add to the first. An entry is appended only after
// its word is found in the rmenu column of the action table; the code dereferences the result
// without another test, so it relies on ErrorBox not returning.
void RmenuCommand(Engine& engine) {
  std::vector<SystemMenuEntry>& entries = engine.ui.game.menuEntries;
  entries.clear();
  do {
    SystemMenuEntry entry;
    ReadString(engine, entry.text);
    ExpectComma(engine);
    std::string word;
    ReadToken(engine, word);
    const std::optional<int> action = RmenuAction(word);
    if (!action) ErrorBox(engine, "エラー", "rmenu命令へのパラメータが間違っています。");
    // Tested before the append, so a full list is refused and the size never passes
    // kMaxMenuEntries.
    if (entries.size() == kMaxMenuEntries)
      ErrorBox(engine, "エラー", "rmenu命令の項目は50個までです。");
    entry.action = *action;
    entries.push_back(std::move(entry));
  } while (SkipSpaces(engine) == ',' && (++engine.script.cursor, true));
  engine.ui.rightClickMode = 1;
}

// Performs one system menu action from the script. While inSystemcall is set, SystemMenu does not
// start the rgosub routine, even for the word rmenu.
void SystemcallCommand(Engine& engine) {
  DiscardClickMessages(engine);
  UiRunState& run = engine.ui.run;
  run.inSystemcall = true;
  std::string word;
  ReadToken(engine, word);
  if (word == "rmenu") {
    SystemMenu(engine, kRightClickRequest);
  } else if (word == "automode") {
    // Only posted here; the mode changes when the message is handled, not within this command.
    engine.platform.PostMessage(Message{MessageKind::Command, 0, 0, menu::kAuto, {}});
  } else if (const std::optional<int> action = SystemcallAction(word)) {
    // This word carries a string and a comma of its own. Reading them moves the cursor on; the
    // text itself is not used.
    if (*action == kActionSaveDialog) {
      std::string unused;
      ReadString(engine, unused);
      ExpectComma(engine);
    }
    SystemMenu(engine, *action);
  } else {
    ErrorBox(engine, "エラー", "systemcall命令へのパラメータが間違っています。");
  }
  run.inSystemcall = false;
  // A reset confirmed in the menu only sets pendingRestart. The restart happens here, once the
  // menu has unwound and inSystemcall is cleared.
  if (engine.kernel.requests.pendingRestart) RestartRun(engine);
  engine.save.gameLoaded = false;
}

// Only stores the label; StartRightClickRoutine jumps to it when a right click comes.
void RgosubCommand(Engine& engine) {
  ReadLabel(engine, engine.script.game.rightClickLabel);
  engine.ui.rightClickMode = 2;
}

// roff replaces the configured mode, while rmode only switches rightClickOn and leaves the mode
// alone, so `rmode 0` followed by `rmode 1` brings the same action back.
const CommandRow kRows[] = {
    {"rmenu", true, RmenuCommand, "{sa}"},
    {"rgosub", true, RgosubCommand, "l"},
    {"roff", true, [](Engine& e) { e.ui.rightClickMode = -2; }, ""},
    {"rmode", false, [](Engine& e) { e.ui.run.rightClickOn = ReadNumber(e) != 0; }, "n"},
    {"systemcall", false, SystemcallCommand, "a?"},
    {"reset", false, RestartRun, ""},
};

}  // namespace

std::span<const CommandRow> RightClickCommandRows() {
  return kRows;
}
