// Builds the menu bar model from the engine's menu and the player's choices.
#include "ui/menu_model.h"

#include <algorithm>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "sound/sound_state.h"
#include "text/text_state.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"

namespace {

// Whether the item carries the check mark of its group.
bool Checked(const Engine& engine, int id) {
  const MenuChoices& c = engine.ui.menu;
  const TextChoices& text = engine.text.choices;
  const SoundSwitches& sound = engine.sound.switches;
  // Fonts are settled before the switch. The range test keeps a fontItem outside 0-179 and
  // kDefaultFont from checking anything; a font item that is not the chosen one falls through to
  // the default and stays unchecked.
  if (id == c.fontItem) return id == menu::kDefaultFont || (id >= 0 && id < menu::kFontItems);
  switch (id) {
    case menu::kTextSlow:
    case menu::kTextMiddle:
    case menu::kTextFast:
      // The item's distance from kTextSlow is its speed: kTextFast is checked when the speed is
      // 40016 - 40014 = 2.
      return id - menu::kTextSlow == text.textSpeed;
    case menu::kClickPage:
      return text.pageMode;
    case menu::kClickDef:
      return !text.pageMode;
    case menu::kWaveOn:
      return sound.soundOn;
    case menu::kWaveOff:
      return !sound.soundOn;
    case menu::kCdOn:
      return sound.cdOn;
    case menu::kCdOff:
      return !sound.cdOn;
    case menu::kReadSkipOn:
      return text.readSkip;
    case menu::kReadSkipOff:
      return !text.readSkip;
    case menu::kWholeSteps:
      // With automatic scaling neither this item nor the next is checked.
      return c.screenScaling == ScreenScaling::WholeSteps;
    case menu::kFitScreen:
      return c.screenScaling == ScreenScaling::Fit;
    case menu::kSelfVoicing:
      return engine.ui.voicing.on;
    default:
      return false;
  }
}

// Whether choosing the item can do anything now: the display mode items are inert while
// autoclick runs.
bool Enabled(const Engine& engine, int id) {
  if (id == menu::kClickPage || id == menu::kClickDef) return engine.text.wait.autoclickMs == 0;
  return true;
}

// Converts a node and, by recursion, everything below it, keeping the order of the children. The
// captions become UTF-8 here, so paths given to MenuItemAtPath must be UTF-8 too.
MenuBarItem ModelItem(const Engine& engine, const MenuNode& node) {
  MenuBarItem item;
  item.caption = SjisToUtf8(node.caption);
  item.id = node.id;
  // Popups share one identifier that is no command, so they are never looked up and never checked.
  item.checked = node.id != kPopupId && Checked(engine, node.id);
  item.enabled = Enabled(engine, node.id);
  for (const MenuNode& child : node.children) item.children.push_back(ModelItem(engine, child));
  return item;
}

}  // namespace

// The items are built even when the bar is off; only the flag tells the window to hide them.
MenuBarModel BuildMenuBarModel(const Engine& engine) {
  MenuBarModel model;
  model.shown = !engine.ui.game.menuBarOff;
  for (const MenuNode& node : engine.ui.game.menuBar)
    model.items.push_back(ModelItem(engine, node));
  return model;
}

// Comparing whole models makes this cheap to call after any change: an equal model never reaches
// the platform. The new model is stored first, and the window is given the stored one.
void RefreshMenuBar(Engine& engine) {
  MenuBarModel model = BuildMenuBarModel(engine);
  if (model == engine.ui.shownBar) return;
  engine.ui.shownBar = std::move(model);
  engine.platform.ShowMenuBar(engine.ui.shownBar);
}

// Goes down one level per caption. For "設定/音量" the first pass takes bytes 0-5, the second bytes
// 7-12, and start then becomes 14, past the size of 13, which ends the loop.
std::optional<int> MenuItemAtPath(const MenuBarModel& model, std::string_view path) {
  if (!model.shown) return std::nullopt;
  const std::vector<MenuBarItem>* items = &model.items;
  const MenuBarItem* item = nullptr;
  // Because start may equal the size, even an empty path is looked up once, as an empty caption.
  // The loop therefore cannot end with item still null.
  for (size_t start = 0; start <= path.size();) {
    if (item) items = &item->children;
    // Without a further slash find returns npos, which min cuts down to the end of the path.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view caption = path.substr(start, end - start);
    auto found = std::find_if(items->begin(), items->end(),
                              [&](const MenuBarItem& i) { return i.caption == caption; });
    // The first item with the caption decides; if it is disabled, a later one with the same
    // caption is not tried.
    if (found == items->end() || !found->enabled) return std::nullopt;
    item = &*found;
    start = end + 1;
  }
  if (item->id == kMenuBarPopupId) return std::nullopt;
  return item->id;
}
