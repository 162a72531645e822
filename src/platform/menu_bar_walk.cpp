/*
 * Walks a menu tree by storing indices rather than pointers, so each call looks the path up again
 * in the model it is given. Press finds the focused item's siblings, then moves the last index,
 * adds a level through Enter or drops levels. An empty path means the walk is closed.
 */
#include "platform/menu_bar_walk.h"

namespace {

bool Popup(const MenuBarItem& item) {
  return item.id == kMenuBarPopupId;
}

}  // namespace

void MenuBarWalk::Open(const MenuBarModel& model) {
  path_.clear();
  if (model.shown && !model.items.empty()) path_ = {0};
}

const std::vector<MenuBarItem>* MenuBarWalk::Siblings(const MenuBarModel& model) const {
  const std::vector<MenuBarItem>* items = &model.items;
  // Stops before the last index, which Focused checks itself: {1, 2} yields the children of the
  // second menu.
  for (size_t level = 0; level + 1 < path_.size(); ++level) {
    const size_t at = static_cast<size_t>(path_[level]);
    if (at >= items->size()) return nullptr;
    items = &(*items)[at].children;
  }
  return items;
}

const MenuBarItem* MenuBarWalk::Focused(const MenuBarModel& model) const {
  const std::vector<MenuBarItem>* items = path_.empty() ? nullptr : Siblings(model);
  if (!items || static_cast<size_t>(path_.back()) >= items->size()) return nullptr;
  return &(*items)[static_cast<size_t>(path_.back())];
}

void MenuBarWalk::Step(const std::vector<MenuBarItem>& items, int step) {
  const int count = static_cast<int>(items.size());
  int& at = path_.back();
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the result from going negative: with 4 items, -1 from 0 gives 3. If no
    // item is enabled, the loop ends after count tries.
    at = ((at + step) % count + count) % count;
    if (items[static_cast<size_t>(at)].enabled) return;
  }
}

void MenuBarWalk::Enter(const MenuBarModel& model) {
  const MenuBarItem* item = Focused(model);
  if (!item || !Popup(*item) || !item->enabled || item->children.empty()) return;
  // Starting at -1 makes Step try index 0 first.
  path_.push_back(-1);
  Step(item->children, 1);
}

std::optional<int> MenuBarWalk::Press(const MenuBarModel& model, InterfaceKey key) {
  const std::vector<MenuBarItem>* items = path_.empty() ? nullptr : Siblings(model);
  if (!items || items->empty()) {
    path_.clear();
    return std::nullopt;
  }
  const bool inBar = path_.size() == 1;
  switch (key) {
    case InterfaceKey::Up:
      if (!inBar) Step(*items, -1);
      break;
    case InterfaceKey::Down:
      if (inBar)
        Enter(model);
      else
        Step(*items, 1);
      break;
    case InterfaceKey::Left:
    case InterfaceKey::Right: {
      const int step = key == InterfaceKey::Right ? 1 : -1;
      const MenuBarItem* item = Focused(model);
      if (step > 0 && !inBar && item && Popup(*item)) {
        Enter(model);
      } else if (step < 0 && path_.size() > 2) {
        // Left from {1, 2, 0} returns to {1, 2}; from {1, 2} it changes menus instead.
        path_.pop_back();
      } else {
        // To the neighbouring menu of the bar, open as this one was.
        const bool wasOpen = !inBar;
        path_.resize(1);
        Step(model.items, step);
        if (wasOpen) Enter(model);
      }
      break;
    }
    case InterfaceKey::Enter: {
      const MenuBarItem* item = Focused(model);
      if (!item || !item->enabled) break;
      if (Popup(*item)) {
        Enter(model);
        break;
      }
      // The item belongs to the model, so its id outlives the cleared path.
      path_.clear();
      return item->id;
    }
    case InterfaceKey::Escape:
      // From the bar this empties the path and ends the walk.
      path_.pop_back();
      break;
  }
  return std::nullopt;
}

std::string MenuBarWalk::FocusedCaption(const MenuBarModel& model) const {
  const MenuBarItem* item = Focused(model);
  return item ? item->caption : std::string();
}
