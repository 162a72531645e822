// The commands that customise the menu bar in the *define block (resetmenu, insertmenu,
// killmenu, deletemenu), the look of the right-click menu (menusetwindow) and the menu_
// commands that send a menu command from the script as if the player had chosen it.
#include <string>

#include "graphics/colour_operand.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/wait_loop.h"
#include "script/lexer.h"
#include "text/text_state.h"
#include "ui/menu_commands.h"
#include "ui/menu_model.h"
#include "ui/menu_table.h"
#include "ui/standard_menu.h"
#include "ui/ui_commands.h"

namespace {

constexpr std::string_view kErrorCaption = "エラー";

void ResetmenuCommand(Engine& engine) {
  UiGameState& game = engine.ui.game;
  if (game.menuCustomised) ErrorBox(engine, kErrorCaption, "resetmenuは一度だけしか使えません。");
  game.menuCustomised = true;
  game.menuBar.clear();
}

// The menu `depth` popups down, each time through the first item; null when an item on the
// way has no popup.
std::vector<MenuNode>* TargetMenu(Engine& engine, int depth) {
  std::vector<MenuNode>* target = &engine.ui.game.menuBar;
  for (int i = 0; i < depth; ++i) {
    if (target->empty() || target->front().id != kPopupId) return nullptr;
    target = &target->front().children;
  }
  return target;
}

void InsertmenuCommand(Engine& engine) {
  if (!engine.ui.game.menuCustomised)
    ErrorBox(engine, kErrorCaption, "resetmenuを使わないとメニューをカスタムできません。");
  MenuNode node;
  ReadString(engine, node.caption);
  ExpectComma(engine);
  std::string name;
  int depth = 0;
  if (ReadToken(engine, name) == ',') {
    ExpectComma(engine);
    depth = ReadNumber(engine);
  }
  if (name == "textspeed") engine.text.game.sliderInUse = true;
  if (auto id = MenuCommandId(name)) {
    node.id = *id;
  } else if (name == "font") {
    node = FontPopup(engine, std::move(node.caption));
  } else if (name == "sub") {
    node.id = kPopupId;
  } else {
    ErrorBox(engine, kErrorCaption, "メニューカスタマイズ指定が間違っています。");
  }
  if (std::vector<MenuNode>* target = TargetMenu(engine, depth))
    target->insert(target->begin(), std::move(node));
}

void KillmenuCommand(Engine& engine) {
  const int n = ReadNumber(engine);
  std::vector<MenuNode>& menu = engine.ui.game.menuBar;
  if (n >= 0 && n < static_cast<int>(menu.size())) menu.erase(menu.begin() + n);
  RefreshMenuBar(engine);
}

void DeletemenuCommand(Engine& engine) {
  engine.ui.game.menuBarOff = true;
  RefreshMenuBar(engine);
}

void MenusetwindowCommand(Engine& engine) {
  MenuFont& font = engine.text.game.menuFont;
  int values[6];
  for (int& value : values) {
    value = ReadNumber(engine);
    ExpectComma(engine);
  }
  font.fontWidth = values[0];
  font.fontHeight = values[1];
  font.advanceX = values[0] + values[2];
  font.advanceY = values[1] + values[3];
  font.bold = values[4] != 0;
  font.shadow = values[5] != 0;
  if (SkipSpaces(engine) != '#') return;
  font.dimColour = ReadBareColour(engine);
}

// 50 rounds of pumping one message after a pause of `sleepMs`.
void PumpRounds(Engine& engine, uint32_t sleepMs) {
  int rounds = 0;
  WaitSpec spec;
  spec.sleepMs = sleepMs;
  spec.until = [&rounds] { return rounds >= 50; };
  spec.eachPass = [&rounds](uint32_t) { ++rounds; };
  Wait(engine, spec);
}

// Sends the menu command as the player's choice would, with the window's messages handled
// before and after.
template <int Id, uint32_t SleepMs = 1>
void PostMenuCommand(Engine& engine) {
  PumpRounds(engine, SleepMs);
  engine.platform.PostMessage(Message{MessageKind::Command, 0, 0, Id, {}});
  PumpRounds(engine, SleepMs);
}

const CommandRow kRows[] = {
    {"resetmenu", true, ResetmenuCommand, ""},
    {"insertmenu", true, InsertmenuCommand, "sa[n]"},
    {"killmenu", true, KillmenuCommand, "n"},
    {"deletemenu", true, DeletemenuCommand, ""},
    {"menusetwindow", true, MenusetwindowCommand, "nnnnnn[c]"},
    {"menu_full", false, PostMenuCommand<menu::kFull>, ""},
    {"menu_window", false, PostMenuCommand<menu::kWindow, 0>, ""},
    {"menu_click_def", false, PostMenuCommand<menu::kClickDef>, ""},
    {"menu_click_page", false, PostMenuCommand<menu::kClickPage>, ""},
    {"menu_automode", false, PostMenuCommand<menu::kAuto>, ""},
    {"menu_cd_on", false, PostMenuCommand<menu::kCdOn>, ""},
    {"menu_cd_off", false, PostMenuCommand<menu::kCdOff>, ""},
    {"menu_end", false, PostMenuCommand<menu::kEnd>, ""},
    {"menu_dwavvol", false, PostMenuCommand<menu::kWaveVolume>, ""},
};

}  // namespace

std::span<const CommandRow> MenuCommandRows() {
  return kRows;
}
