// The keyboard's and the controller's walk through the menu bar, for a platform that draws none
// of its own (headless): opening it focuses the first menu; Down (or Enter) goes into the
// focused menu, Up and Down move between its items, Right and Left to the next and previous
// menu (or into and out of a submenu), Enter chooses an item and Escape goes back out. Disabled
// items are passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/interface_key.h"
#include "platform/menu_bar.h"

class MenuBarWalk {
 public:
  // Focuses the first menu of the bar; nothing when the bar is hidden or empty.
  void Open(const MenuBarModel& model);
  bool IsOpen() const { return !path_.empty(); }
  // Applies the key; the command of the item Enter chose (the walk then ends).
  std::optional<int> Press(const MenuBarModel& model, InterfaceKey key);
  // The focused item's caption (UTF-8), empty when the walk is not open.
  std::string FocusedCaption(const MenuBarModel& model) const;

 private:
  // The items beside the focused one and the focused item, or null when the path no longer
  // fits the model.
  const std::vector<MenuBarItem>* Siblings(const MenuBarModel& model) const;
  const MenuBarItem* Focused(const MenuBarModel& model) const;
  void Step(const std::vector<MenuBarItem>& items, int step);
  // Into the focused popup, at its first enabled item.
  void Enter(const MenuBarModel& model);

  std::vector<int> path_;  // the index at each level, from the bar down
};
