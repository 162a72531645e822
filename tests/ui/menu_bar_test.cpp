// The menu bar model: the standard menu, the customised menu of the *define block, check marks
// and disabled items, and the errors of the customisation commands.
#include <gtest/gtest.h>

#include <functional>

#include "sound/sound_state.h"
#include "support/script_runner.h"
#include "text/text_state.h"
#include "ui/menu_model.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"
#include "ui_test_run.h"

namespace {

// "caption:id" of each top-level item, in order.
std::string TopLevel(const MenuBarModel& model) {
  // Every entry is followed by a space, the last one too, so an expected string must end in a
  // space.
  std::string out;
  for (const MenuBarItem& item : model.items)
    out += item.caption + ":" + std::to_string(item.id) + " ";
  return out;
}

// Searches depth first, testing an item before its children, and returns null when the id is
// nowhere in the tree. The pointer refers into the given vector, so the model must outlive it and
// stay unchanged while it is used.
const MenuBarItem* Find(const std::vector<MenuBarItem>& items, int id) {
  for (const MenuBarItem& item : items) {
    if (item.id == id) return &item;
    if (const MenuBarItem* found = Find(item.children, id)) return found;
  }
  return nullptr;
}

TEST(MenuBarTest, TheStandardMenuReachesTheWindowWithTheDefaultsChecked) {
  ScriptRun run = RunScript(GameScript("", ""));
  const MenuBarModel& bar = run.test->platform.MenuBar();
  ASSERT_TRUE(bar.shown);
  EXPECT_EQ(bar.items.front().caption, "システム");
  for (int id :
       {menu::kTextMiddle, menu::kClickDef, menu::kWaveOn, menu::kCdOn, menu::kDefaultFont}) {
    const MenuBarItem* item = Find(bar.items, id);
    // Stops the test before a missing item is dereferenced below.
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(item->checked) << id;
  }
  // The middle text speed is the checked one, so its sibling must not be: the speeds exclude each
  // other.
  EXPECT_FALSE(Find(bar.items, menu::kTextFast)->checked);
  EXPECT_EQ(Find(bar.items, menu::kEnd)->caption, "終了");
}

TEST(MenuBarTest, InsertmenuListsItemsInReverseOrderAndDepthReachesTheLatestPopup) {
  // Each insertion goes to the front of its level, so 終わる, inserted first, ends up last, and 遅く
  // comes before 速く inside the popup. The trailing 1 puts an item into the popup inserted last at
  // the top level. Depth 2 would need a popup inside 設定; as there is none, the item is dropped
  // without an error. Item names match in either case, as TEXTFAST and textslow show.
  ScriptRun run = RunScript(
      GameScript("resetmenu\n"
                 "insertmenu \"終わる\",end\n"
                 "insertmenu \"はじめから\",reset\n"
                 "insertmenu \"設定\",sub\n"
                 "insertmenu \"速く\",TEXTFAST,1\n"
                 "insertmenu \"遅く\",textslow,1\n"
                 "insertmenu \"行方不明\",end,2\n",  // the first item of 設定 has no popup: nothing
                 ""));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const MenuBarModel bar = BuildMenuBarModel(run.engine());
  EXPECT_EQ(TopLevel(bar), "設定:-3 はじめから:40028 終わる:40001 ");
  ASSERT_EQ(bar.items[0].children.size(), 2u);
  EXPECT_EQ(bar.items[0].children[0].caption, "遅く");
  EXPECT_EQ(bar.items[0].children[1].id, menu::kTextFast);
}

TEST(MenuBarTest, ReadTextOnlySkipIsTickedAtStart) {
  // The script makes no choice of its own, so the tick on 入 comes from the starting state.
  ScriptRun run = RunScript(
      GameScript("resetmenu\ninsertmenu \"既読スキップ\",sub\ninsertmenu \"切\",KIDOKUOFF,1\n"
                 "insertmenu \"入\",KIDOKUON,1",
                 ""));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const MenuBarModel bar = BuildMenuBarModel(run.engine());
  ASSERT_NE(Find(bar.items, menu::kReadSkipOn), nullptr);
  EXPECT_TRUE(Find(bar.items, menu::kReadSkipOn)->checked);
  EXPECT_FALSE(Find(bar.items, menu::kReadSkipOff)->checked);
}

TEST(MenuBarTest, KillmenuAndDeletemenuShapeTheBar) {
  // Index 0 removes the first top-level item, システム, which brings 画面 to the front. The indexes 99
  // and -1 match no item and are ignored without an error.
  ScriptRun killed = RunScript(GameScript("killmenu 0\nkillmenu 99\nkillmenu -1", ""));
  ASSERT_FALSE(killed.error) << killed.ErrorMessage();
  EXPECT_EQ(killed.test->platform.MenuBar().items.front().caption, "画面");
  ScriptRun off = RunScript(GameScript("deletemenu", ""));
  EXPECT_FALSE(off.test->platform.MenuBar().shown);
}

TEST(MenuBarTest, TextspeedItemTurnsTheSliderOnAndFontPopupHasTheDefaultChecked) {
  // The font popup is inserted first and therefore sits at index 1, behind the speed item. The
  // slider is switched on by the insertion of that item alone, with nothing chosen from the menu.
  ScriptRun run =
      RunScript(GameScript("resetmenu\ninsertmenu \"字\",font\ninsertmenu \"速度\",textspeed", ""));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_TRUE(run.engine().text.game.sliderInUse);
  const MenuBarModel bar = BuildMenuBarModel(run.engine());
  EXPECT_EQ(bar.items[0].id, menu::kTextSpeed);
  const MenuBarItem& font = bar.items[1];
  ASSERT_FALSE(font.children.empty());
  EXPECT_EQ(font.children.back().id, menu::kDefaultFont);
  EXPECT_TRUE(font.children.back().checked);
  // The same faces as the standard font popup, with the same identifiers.
  EXPECT_EQ(font.children.size(), run.engine().ui.fontChoices.size() + 1);
  // The last child is the default font, which has an id of its own, so the loop stops one short:
  // with three faces there are four children, and the ids 0, 1 and 2 are checked.
  for (size_t i = 0; i + 1 < font.children.size(); ++i)
    EXPECT_EQ(font.children[i].id, static_cast<int>(i));
}

TEST(MenuBarTest, CustomisationErrors) {
  struct Case {
    const char* define;
    const char* message;
  };
  // In order: a second resetmenu, an insertmenu with no resetmenu before it, and an item name that
  // does not exist.
  const Case cases[] = {
      {"resetmenu\nresetmenu", "resetmenuは一度だけしか使えません。"},
      {"insertmenu \"a\",end", "resetmenuを使わないとメニューをカスタムできません。"},
      {"resetmenu\ninsertmenu \"a\",nosuch", "メニューカスタマイズ指定が間違っています。"},
  };
  for (const Case& c : cases) {
    ScriptRun run = RunScript(GameScript(c.define, ""));
    EXPECT_EQ(run.ErrorCaption(), "エラー") << c.define;
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.define;
  }
}

TEST(MenuBarTest, ChecksFollowTheChoicesAndAutoclickDisablesTheDisplayModeItems) {
  // The @ makes the script wait for a click. The menu choices are handled during that wait, and
  // the final click lets the script run to its end.
  ScriptRun run =
      RunWithInput(GameScript("", "あ@"),
                   "menu TEXTFAST\nmenu WAVEOFF\nmenu CDOFF\nmenu KIDOKUOFF\nclick 1 1\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Set directly on the finished run, so the model has to be built after it; BuildMenuBarModel
  // takes checks and enabled flags from the engine's state at the time of the call.
  run.engine().text.wait.autoclickMs = 100;
  const MenuBarModel bar = BuildMenuBarModel(run.engine());
  for (int id : {menu::kTextFast, menu::kWaveOff, menu::kCdOff})
    EXPECT_TRUE(Find(bar.items, id)->checked) << id;
  EXPECT_FALSE(Find(bar.items, menu::kWaveOn)->checked);
  EXPECT_FALSE(Find(bar.items, menu::kClickPage)->enabled);
  EXPECT_FALSE(run.engine().text.choices.readSkip);
}

TEST(MenuBarTest, ScriptedInputChoosesAnItemByTheCaptionsThePlayerSees) {
  struct Case {
    const char* input;
    int textSpeed;  // 0 slow, 1 normal, 2 fast
  };
  // A path names each caption from the top level down, joined by slashes. The speed starts at 1,
  // so an expected 1 means that the input had no effect.
  const Case cases[] = {
      {"menu 文字速度/高速", 2},
      {"menu 文字速度/低速", 0},
      {"menu 文字速度", 1},         // a popup sends nothing
      {"menu 文字速度/速く", 1},    // no such item
      {"menu 高速", 1},             // items are reached through their popup
      {"menu 文字速度/高速/x", 1},  // past an item
  };
  for (const Case& c : cases) {
    // The click ends the wait at @, so the script also finishes when the menu line chose nothing.
    ScriptRun run = RunWithInput(GameScript("", "あ@"), std::string(c.input) + "\nclick 1 1\n");
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().text.choices.textSpeed, c.textSpeed) << c.input;
  }
}

TEST(MenuBarTest, MenuCommandsOfTheScriptActAsThePlayersChoice) {
  struct Case {
    const char* command;
    std::function<bool(const Engine&)> effect;
  };
  // The commands that restore a state run after the one that changes it, so that they have
  // something to undo; alone they could pass without doing anything.
  const Case cases[] = {
      {"menu_full", [](const Engine& e) { return e.input.fullScreen; }},
      {"menu_full\nmenu_window", [](const Engine& e) { return !e.input.fullScreen; }},
      {"menu_click_page", [](const Engine& e) { return e.text.choices.pageMode; }},
      {"menu_click_page\nmenu_click_def", [](const Engine& e) { return !e.text.choices.pageMode; }},
      {"menu_automode", [](const Engine& e) { return e.input.autoMode; }},
      {"menu_cd_off", [](const Engine& e) { return !e.sound.switches.cdOn; }},
      {"menu_cd_off\nmenu_cd_on", [](const Engine& e) { return e.sound.switches.cdOn; }},
  };
  for (const Case& c : cases) {
    ScriptRun run = RunScript(GameScript("", c.command));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_TRUE(c.effect(run.engine())) << c.command;
  }
}

TEST(MenuBarTest, MenuEndAsksAndEndsTheGame) {
  // The mov stands behind menu_end to show that the script goes no further: %1 keeps its initial
  // 0.
  ScriptRun run = RunScript(GameScript("", "menu_end\nmov %1,5"));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Num(1), 0);
}

TEST(MenuBarTest, MenusetwindowSetsTheSystemMenuLook) {
  // The advances are the font size plus the spacing: 20 + 2 = 22 across and 22 + 4 = 26 down. The
  // fifth operand is the bold flag. The colour after the last comma is left out, so the dimming
  // colour stays at 0x999999; the second script supplies one and replaces it.
  ScriptRun kept = RunScript(GameScript("menusetwindow 20,22,2,4,1,0,", ""));
  ASSERT_FALSE(kept.error) << kept.ErrorMessage();
  const MenuFont& font = kept.engine().text.game.menuFont;
  EXPECT_EQ(font.advanceX, 22);
  EXPECT_EQ(font.advanceY, 26);
  EXPECT_TRUE(font.bold);
  EXPECT_EQ(font.dimColour, 0x999999u);
  ScriptRun coloured = RunScript(GameScript("menusetwindow 20,22,2,4,0,1,#102030", ""));
  ASSERT_FALSE(coloured.error) << coloured.ErrorMessage();
  const MenuFont& c = coloured.engine().text.game.menuFont;
  EXPECT_EQ(c.dimColour, 0x102030u);
}

}  // namespace
