// State of the ui subsystem: the player's menu choices and the right-click mode.
#pragma once

// The player's menu choices. Subsystems that act on them read them here.
struct MenuChoices {
  int textSpeed = 1;  // 0 slow, 1 normal, 2 fast
  bool pageMode = false;
  bool soundOn = true;
  bool cdOn = true;
  bool readSkip = false;
  int fontItem = 40004;  // the checked font item: 40004 default, else 0-179
};

struct UiState {
  MenuChoices menu;
  int rightClickMode = 0;  // 0 none, 1 rmenu, 2 rgosub, -1 rlookback, -2 roff
};
