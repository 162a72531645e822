// The menu bar as the window shows it: a tree of captions (UTF-8) with the command each item
// sends, its check mark and whether it can be chosen. The engine builds it from its menu; the
// platform only draws it and posts the chosen item's command.
#pragma once

#include <string>
#include <vector>

inline constexpr int kMenuBarPopupId = -3;

struct MenuBarItem {
  std::string caption;  // UTF-8
  int id = 0;           // command identifier; popups carry -3
  bool checked = false;
  bool enabled = true;
  std::vector<MenuBarItem> children;  // the popup's items, in order

  bool operator==(const MenuBarItem&) const = default;
};

// What the window shows: the top-level items, or no strip at all.
struct MenuBarModel {
  bool shown = false;
  std::vector<MenuBarItem> items;

  bool operator==(const MenuBarModel&) const = default;
};
