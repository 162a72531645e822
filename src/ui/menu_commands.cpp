/*
 * Carries out a menu command given by its identifier. Identifiers that index the font list choose
 * a font; the others go through one switch, which sets engine state, asks the platform for
 * something or opens a dialog. An identifier that matches neither does nothing. After every
 * command the menu bar is brought up to date, whatever the command did.
 */
#include "ui/menu_commands.h"

#include <cstdlib>

#include "kernel/engine.h"
#include "kernel/window_requests.h"
#include "platform/encoding.h"
#include "script/variables.h"
#include "sound/cd.h"
#include "text/text_state.h"
#include "ui/menu_model.h"
#include "ui/menu_table.h"
#include "ui/self_voicing.h"
#include "ui/settings_dialogs.h"
#include "ui/ui_state.h"

namespace {

// With "trace.582" present at start-up, the version item sets a numeric variable instead: the
// first entry is the variable number, the second its value.
void SetVariableByDialog(Engine& engine) {
  // Cancelling either question leaves the variables alone. Both are asked before the number is
  // checked, so an entry of 5000 still brings up the second question and is then dropped.
  auto number = engine.platform.AskText("数値入力", "", "");
  if (!number) return;
  auto value = engine.platform.AskText("数値入力", "", "");
  if (!value) return;
  const int n = std::atoi(number->c_str());
  if (n < 0 || n > 4095) return;
  SetNumVar(engine, n, std::atoi(value->c_str()));
}

// The text window's font becomes the face (a new page starts with it too).
void ChooseFace(Engine& engine, int item, const std::string& face) {
  // The bar's check mark is found by comparing this with item identifiers, so it must be an index
  // into fontChoices or kDefaultFont.
  engine.ui.menu.fontItem = item;
  engine.text.game.selectedFace = face;
  engine.text.window.currentFace = face;
}

// The scaling item chosen: its scaling, or back to the automatic one when it was checked.
void ChooseScaling(Engine& engine, ScreenScaling scaling) {
  ScreenScaling& chosen = engine.ui.menu.screenScaling;
  // Choosing Fit while WholeSteps is active gives Fit; choosing Fit once more gives Automatic,
  // which has no item of its own.
  chosen = chosen == scaling ? ScreenScaling::Automatic : scaling;
  engine.platform.SetScreenScaling(chosen);
}

void RunMenuCommand(Engine& engine, int id) {
  MenuChoices& choices = engine.ui.menu;
  const std::vector<std::string>& faces = engine.ui.fontChoices;
  // Font identifiers are plain indices into the list, so they are tested first. They cannot meet
  // the other commands, which start at 40001, as long as the list stays shorter than that.
  if (id >= 0 && id < static_cast<int>(faces.size())) {
    ChooseFace(engine, id, faces[static_cast<size_t>(id)]);
    return;
  }
  switch (id) {
    case menu::kEnd:
      HandleCloseRequest(engine);
      break;
    case menu::kFull:
      SwitchToFullScreen(engine);
      break;
    case menu::kWindow:
      SwitchToWindow(engine);
      break;
    case menu::kDefaultFont:
      ChooseFace(engine, id, engine.text.game.defaultFace);
      break;
    case menu::kVersion:
      if (engine.kernel.debug.startupMarker) {
        SetVariableByDialog(engine);
        break;
      }
      engine.platform.ShowMessageBox(
          "バージョン情報",
          SjisToUtf8(engine.kernel.game.versionLine1 + "\n" + engine.kernel.game.versionLine2),
          MessageBoxStyle::Ok, MessageBoxIcon::Information);
      break;
    case menu::kSkip:
      engine.input.skipMode = true;
      break;
    case menu::kClickPage:
    case menu::kClickDef:
      // While autoclick runs, the display mode stays as autoclick set it.
      if (engine.text.wait.autoclickMs == 0) choices.pageMode = id == menu::kClickPage;
      break;
    case menu::kTextSlow:
    case menu::kTextMiddle:
    case menu::kTextFast:
      // Relies on the three identifiers being consecutive: kTextMiddle gives 40015 - 40014 = 1, so
      // the speeds are 0, 1 and 2.
      choices.textSpeed = id - menu::kTextSlow;
      break;
    case menu::kWaveOn:
    case menu::kWaveOff:
      choices.soundOn = id == menu::kWaveOn;
      break;
    case menu::kAuto:
      engine.input.autoMode = true;
      break;
    case menu::kCdOn:
    case menu::kCdOff:
      choices.cdOn = id == menu::kCdOn;
      // The call is handed no value, only the engine, so the new choice has to be stored before
      // it.
      CdSwitchChanged(engine);
      break;
    case menu::kReadSkipOn:
    case menu::kReadSkipOff:
      choices.readSkip = id == menu::kReadSkipOn;
      break;
    case menu::kReset:
      if (AskYesNo(engine, "リセット確認", "リセットしますか？"))
        engine.kernel.requests.restart = true;
      break;
    case menu::kToggleFullScreen:
      // Nothing is switched here: the command for the opposite mode is posted and does the work
      // when its message is handled.
      engine.platform.PostMessage(Message{
          MessageKind::Command, 0, 0, engine.input.fullScreen ? menu::kWindow : menu::kFull, {}});
      break;
    case menu::kWholeSteps:
      ChooseScaling(engine, ScreenScaling::WholeSteps);
      break;
    case menu::kFitScreen:
      ChooseScaling(engine, ScreenScaling::Fit);
      break;
    case menu::kSelfVoicing:
      ToggleSelfVoicing(engine);
      break;
    case menu::kCdDrive:
    case menu::kWaveVolume:
    case menu::kTextSpeed:
    case menu::kAutoSpeed:
      // The four items share one function, which tells them apart by the identifier.
      RunSettingsDialog(engine, id);
      break;
    default:
      break;
  }
}

}  // namespace

// The refresh comes second so that it sees the state the command left behind.
void HandleMenuCommand(Engine& engine, int id) {
  RunMenuCommand(engine, id);
  RefreshMenuBar(engine);
}
