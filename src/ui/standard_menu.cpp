// The standard menu bar: its popups, their items and the command each item sends.
#include "ui/standard_menu.h"

#include <algorithm>
#include <string_view>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/font.h"
#include "ui/menu_table.h"

namespace {

// One plain item of a popup. The caption is a view, so it must outlive the call that builds the
// menu; the callers here pass literals.
struct Row {
  std::string_view caption;  // UTF-8
  int id;
};

// The one place where the captions written here as UTF-8 become the Shift-JIS that MenuNode holds.
MenuNode Item(std::string_view caption, int id) {
  return MenuNode{Utf8ToSjis(caption), id, {}};
}

// Takes flat rows only. A popup inside a popup has to be appended to children afterwards, as
// StandardMenu does for CD-DA.
MenuNode Popup(std::string_view caption, std::initializer_list<Row> rows) {
  MenuNode popup = Item(caption, kPopupId);
  for (const Row& row : rows) popup.children.push_back(Item(row.caption, row.id));
  return popup;
}

}  // namespace

void FillFontMenu(Engine& engine, MenuNode& popup) {
  // The installed fonts are listed once a run of the program.
  std::vector<std::string>& choices = engine.ui.fontChoices;
  // The list is kept in the engine, so later font popups reuse it and their item numbers keep
  // meaning the same font. Cutting it to kFontItems keeps the ids, which are list indices, in 0 to
  // kFontItems - 1.
  if (!engine.ui.fontsListed) {
    choices = FixedPitchJapaneseFaces();
    if (choices.size() > static_cast<size_t>(menu::kFontItems)) choices.resize(menu::kFontItems);
    engine.ui.fontsListed = true;
  }
  // If the popup has no such item this is the end, and the fonts are appended.
  auto defaultItem = std::find_if(popup.children.begin(), popup.children.end(),
                                  [](const MenuNode& n) { return n.id == menu::kDefaultFont; });
  // Collected first and inserted in one step, because inserting one by one would invalidate
  // defaultItem.
  std::vector<MenuNode> fonts;
  for (size_t i = 0; i < choices.size(); ++i)
    fonts.push_back(MenuNode{choices[i], static_cast<int>(i), {}});
  popup.children.insert(defaultItem, fonts.begin(), fonts.end());
}

// The default item has to be in place before the fill, which puts the fonts in front of it.
MenuNode FontPopup(Engine& engine, std::string caption) {
  MenuNode popup{std::move(caption), kPopupId, {Item("デフォルト", menu::kDefaultFont)}};
  FillFontMenu(engine, popup);
  return popup;
}

// Builds a fresh tree on each call; only the font list is shared between calls, through the
// engine.
std::vector<MenuNode> StandardMenu(Engine& engine) {
  MenuNode cdPlay = Popup("CD-DA再生", {{"オン", menu::kCdOn}, {"オフ", menu::kCdOff}});
  MenuNode cd = Popup("CD-DA", {{"演奏ドライブ選択", menu::kCdDrive}});
  cd.children.push_back(std::move(cdPlay));
  MenuNode font = FontPopup(engine, Utf8ToSjis("フォント"));
  return {
      Popup("システム", {{"選択肢まで進む", menu::kSkip},
                         {"オートモード", menu::kAuto},
                         {"バージョン情報", menu::kVersion},
                         {"終了", menu::kEnd}}),
      Popup("画面", {{"フルスクリーン", menu::kFull},
                     {"ウィンドウ", menu::kWindow},
                     {"整数倍", menu::kWholeSteps},
                     {"画面に合わせる", menu::kFitScreen}}),
      std::move(font),
      Popup("表示形式", {{"一ページごと", menu::kClickPage},
                         {"デフォルト", menu::kClickDef},
                         {"読み上げ", menu::kSelfVoicing}}),
      Popup("文字速度",
            {{"低速", menu::kTextSlow}, {"普通", menu::kTextMiddle}, {"高速", menu::kTextFast}}),
      Popup("ボリューム",
            {{"オン", menu::kWaveOn}, {"オフ", menu::kWaveOff}, {"ボリューム", menu::kWaveVolume}}),
      std::move(cd),
  };
}
