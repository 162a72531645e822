/*
 * Decides what a right click or a `systemcall` does and runs the menu for it. SystemMenu first
 * looks at the configured mode, which may start the script's routine or open the lookback, and
 * otherwise hands the request to a MenuRun. That either shows the configured entries or performs
 * the one requested action, and puts the earlier screen back where the action calls for it. Reset,
 * skip and end are only requested here, through a flag, a posted message and an exception, and are
 * carried out by the code around the menu.
 */
#include "ui/system_menu.h"
#include "ui/lookback_viewer.h"

#include <array>
#include <cstdio>
#include <vector>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/exit.h"
#include "kernel/wait_loop.h"
#include "platform/encoding.h"
#include "script/labels.h"
#include "script/script_state.h"
#include "sound/music.h"
#include "text/backlog.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/window_screen.h"
#include "ui/choose_item.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"
#include "ui/window_erase.h"

namespace {

// One script word and its action code. The two flags let both commands share the table although
// they accept different words.
struct ActionWord {
  std::string_view word;
  int code;
  bool rmenu, systemcall;  // where the word is accepted
};

constexpr std::array<ActionWord, 11> kActionWords = {{
    {"lookback", kActionLookback, true, true},
    {"windowerase", kActionWindowErase, true, true},
    {"load", kActionLoad, true, true},
    {"save", kActionSave, true, true},
    {"reset", kActionReset, true, true},
    {"skip", kActionSkip, true, true},
    {"savedlg", kActionSaveDialog, false, true},
    {"loaddlg", kActionLoadDialog, false, true},
    {"lookback2", kActionClearPage, true, false},
    {"resetdlg", kActionResetDialog, true, true},
    {"end", kActionEnd, true, true},
}};

// The member pointer picks the column to test: "lookback2" is found through rmenu but gives
// nothing through systemcall, and "savedlg" the other way round.
std::optional<int> FindAction(std::string_view word, bool ActionWord::*accepted) {
  for (const ActionWord& a : kActionWords)
    if (a.word == word && a.*accepted) return a.code;
  return std::nullopt;
}

// Sets a flag for the lifetime of the scope and puts back what it was.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  // Puts back the earlier value rather than false, so nested scopes do not clear each other's
  // flag. It also runs when ProcessExit unwinds through the menu.
  ~FlagScope() { flag_ = was_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// The screen as it was before the menu, put back when the menu closes.
class KeptScreen {
 public:
  // Takes the display as it is now, so it must be constructed before the menu draws anything.
  explicit KeptScreen(Engine& engine) : engine_(engine), display_(engine.graphics.run.display) {}
  void Restore() {
    engine_.graphics.run.display = display_;
    // The scene is set too, so that it matches the display and holds nothing of the menu.
    engine_.graphics.run.scene = display_;
    PresentDisplay(engine_);
  }

 private:
  Engine& engine_;
  Surface display_;
};

// Done ends the run. BackToMenu, after a refused confirmation, shows the entries again if the run
// began as a right click and otherwise just closes.
enum class Next { Done, BackToMenu };

// A confirmation in Shift-JIS from a UTF-8 question with an optional "%s" for the slot label.
// The sound stops with its effects; the waiting code restarts from the start.
void RequestReset(Engine& engine) {
  StopAllSound(engine, true);
  // Only a request: SystemcallCommand, for one, sees the flag after the menu has returned and
  // calls RestartRun.
  engine.kernel.requests.pendingRestart = true;
}

// One run of the menu. The request is either kRightClickRequest, which shows the entries and takes
// the action from the chosen one, or an action code that is performed directly, without a list.
class MenuRun {
 public:
  MenuRun(Engine& engine, int request) : engine_(engine), request_(request), kept_(engine) {}

  // Runs the menu; whether a game was loaded from it.
  RightClickOutcome Run() {
    Loop();
    return loaded_ ? RightClickOutcome::GameLoaded : RightClickOutcome::None;
  }

 private:
  void Loop() {
    FlagScope menuOn(engine_.graphics.run.systemMenuOn);
    for (;;) {
      int code = request_;
      if (rightClick()) {
        const std::vector<SystemMenuEntry>& entries = engine_.ui.game.menuEntries;
        std::vector<std::string> texts;
        for (const SystemMenuEntry& e : entries) texts.push_back(e.text);
        // All rows must fit at once: 10 entries with an advance of 30 need 300 pixels, and more
        // than the screen height is an error.
        const int height = static_cast<int>(texts.size()) * engine_.text.game.menuFont.advanceY;
        if (height > engine_.screen.height)
          ErrorBox(engine_, "エラー", "右クリックメニューの項目が画面に収まりません。");
        const int chosen = ChooseMenuItem(engine_, texts);
        // Comes before the cancel test, so an interrupted wait leaves the screen alone while a
        // cancelled menu restores it.
        if (WaitInterrupted(engine_)) return;
        if (chosen < 0) return kept_.Restore();
        code = entries[static_cast<size_t>(chosen)].action;
      }
      if (Perform(code) == Next::Done || WaitInterrupted(engine_)) return;
      // A direct request has no list to go back to; looping would ask the same question again.
      if (!rightClick()) return kept_.Restore();
    }
  }

  bool rightClick() const { return request_ == kRightClickRequest; }

  Next Perform(int code) {
    TextWindow& w = engine_.text.window;
    switch (code) {
      case kActionLookback:
        // Only a right click has drawn the entries, so only then must they be removed before the
        // lookback opens.
        if (rightClick()) kept_.Restore();
        MarkScreenDirty(engine_);
        PresentNow(engine_);
        OpenLookback(engine_);
        return Next::Done;
      case kActionWindowErase:
        if (rightClick()) {
          kept_.Restore();
          // The window was already hidden before the menu, so there is nothing to erase.
          if (!w.shown) return Next::Done;
        } else {
          // A direct request counts the window as shown, so the erase goes ahead whatever its
          // state was.
          w.shown = true;
        }
        EraseWindowUntilInput(engine_);
        return Next::Done;
      case kActionLoad:
      case kActionSave:
        return SaveOrLoad(code == kActionSave);
      case kActionReset:
        // Only the answer 1 confirms; any other result leads back to the menu.
        if (ConfirmMenuQuestion(engine_, "リセットします。よろしいですか？") != 1)
          return Next::BackToMenu;
        RequestReset(engine_);
        return Next::Done;
      case kActionSkip:
        // Skipping starts when this message is handled, after the menu has closed.
        engine_.platform.PostMessage(Message{MessageKind::Command, 0, 0, menu::kSkip, {}});
        kept_.Restore();
        return Next::Done;
      case kActionSaveDialog:
      case kActionLoadDialog:
        SaveLoadDialog(code == kActionSaveDialog);
        return Next::Done;
      case kActionResetDialog:
        if (engine_.platform.ShowMessageBox(
                "タイトルに戻る", "タイトルに戻ります。よろしいですか？", MessageBoxStyle::YesNo,
                MessageBoxIcon::Question) != MessageBoxAnswer::Yes)
          return Next::BackToMenu;
        RequestReset(engine_);
        return Next::Done;
      case kActionEnd:
        if (ConfirmMenuQuestion(engine_, "終了します。よろしいですか？") != 1)
          return Next::BackToMenu;
        // Leaves through the callers as an exception, so the flags set by FlagScope are put back
        // on the way.
        throw ProcessExit{0};
      default:
        // Reached by kActionClearPage and by any code without a case above.
        ClearPage(engine_);
        w.shown = false;
        return Next::Done;
    }
  }

  // The slot menu and its confirmation; the screen comes back unless the game was loaded.
  Next SaveOrLoad(bool saving) {
    const SlotMenuEnd end = engine_.ui.hooks.saveOrLoad(engine_, saving);
    // After a load the kept screen belongs to the game that was left, so restoring it would cover
    // the loaded one.
    if (end == SlotMenuEnd::Cancelled || end == SlotMenuEnd::Saved) kept_.Restore();
    loaded_ = end == SlotMenuEnd::Loaded;
    return Next::Done;
  }

  // The save and load dialogs have no slots of their own: the player can only close them.
  void SaveLoadDialog(bool saving) {
    // The answer is ignored: either button just closes the box.
    engine_.platform.ShowMessageBox(saving ? "セーブメニュー" : "ロードメニュー",
                                    saving ? "セーブ" : "ロード", MessageBoxStyle::OkCancel,
                                    MessageBoxIcon::None);
    kept_.Restore();
  }

  Engine& engine_;
  int request_;
  // Initialised in the constructor, before Loop can draw the menu.
  KeptScreen kept_;
  bool loaded_ = false;
};

RightClickOutcome StartRightClickRoutine(Engine& engine) {
  // The cursor is saved before the jump changes it, so the routine's return continues where the
  // script was waiting.
  PushReturn(engine, engine.script.cursor, "rgosub処理のせいでスタックが溢れました。");
  JumpToLabel(engine, engine.script.game.rightClickLabel);
  return RightClickOutcome::RoutineStarted;
}

}  // namespace

std::optional<int> RmenuAction(std::string_view word) {
  return FindAction(word, &ActionWord::rmenu);
}

std::optional<int> SystemcallAction(std::string_view word) {
  return FindAction(word, &ActionWord::systemcall);
}

// The mode is consulted before the request: under Routine and Lookback a direct action code is not
// performed. Off and rmode hold back right clicks only, so a direct `systemcall` action still runs
// with them.
RightClickOutcome SystemMenu(Engine& engine, int request) {
  UiRunState& run = engine.ui.run;
  const RightClickMode mode = engine.ui.rightClickMode;
  // A request made while a menu is open is dropped, so menus do not nest.
  if (run.inSystemMenu) return RightClickOutcome::None;
  if (request == kRightClickRequest && (mode == RightClickMode::Off || !run.rightClickOn))
    return RightClickOutcome::None;
  FlagScope inMenu(run.inSystemMenu);
  switch (mode) {
    case RightClickMode::Routine:
      // `systemcall rmenu` asks as a right click would, but starts no routine.
      if (request == kRightClickRequest && !run.inSystemcall) return StartRightClickRoutine(engine);
      return RightClickOutcome::None;
    case RightClickMode::Lookback:
      OpenLookback(engine);
      return RightClickOutcome::None;
    case RightClickMode::None:
      if (request != kRightClickRequest) break;
      // With no action configured, a right click only hides the text window until the next input.
      // It is passed as a direct action, so no list appears.
      if (engine.text.window.shown) return MenuRun(engine, kActionWindowErase).Run();
      return RightClickOutcome::None;
    default:
      break;
  }
  return MenuRun(engine, request).Run();
}
