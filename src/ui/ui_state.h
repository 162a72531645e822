// State of the ui subsystem: the player's menu choices, the menu bar and its customisation, the
// look of the right-click menu, the text-input request and the right-click mode.
#pragma once

#include <string>
#include <vector>

#include "platform/menu_bar.h"

// The player's menu choices (they last the process). Subsystems that act on them read them here.
struct MenuChoices {
  int textSpeed = 1;  // 0 slow, 1 normal, 2 fast
  bool pageMode = false;
  bool soundOn = true;
  bool cdOn = true;
  bool readSkip = false;
  int fontItem = 40004;  // the checked font item: 40004 default, else 0-179
};

// One item of the engine's menu: a command item, or a popup (id -3) with items of its own.
// Captions are Shift-JIS, as the script gives them.
struct MenuNode {
  std::string caption;
  int id = 0;
  std::vector<MenuNode> children;
};

inline constexpr int kPopupId = kMenuBarPopupId;

// The look of the right-click system menu (menusetwindow).
struct SystemMenuFont {
  int fontWidth = 26, fontHeight = 26;
  int advanceX = 26, advanceY = 28;
  bool bold = false, shadow = false;
  int dimRed = 0x99, dimGreen = 0x99, dimBlue = 0x99;
};

// What the *define block sets; GameInit starts it afresh.
struct UiGameSettings {
  std::vector<MenuNode> menu;  // the top level of the current menu (the standard one by default)
  bool customised = false;     // resetmenu ran: insertmenu is allowed, game installs the menu
  bool menuBarOff = false;     // deletemenu: the window has no menu bar
  bool musicSliderDisabled = false;  // delbgmvol: the volume dialog has no music slider
  SystemMenuFont systemMenuFont;
};

// A text-input dialog's request (inputstr, input, inputnum); it keeps its last values.
struct InputRequest {
  std::string prompt;       // Shift-JIS; receives the result after the dialog
  std::string defaultText;  // Shift-JIS; also the answer to Escape
  int maxLength = 0;        // bytes; -1 number mode
  bool fullWidth = false;
  bool sized = false;
  int dialogWidth = 0, dialogHeight = 0, fieldWidth = 0, fieldHeight = 0;  // points
};

// The volume dialog's levels as attenuations 0..100 (0 full volume, 100 silent); the sound
// subsystem plays its channels at these levels.
struct VolumeLevels {
  int voice = 0;
  int effect = 0;
  int music = 0;
};

struct UiState {
  MenuChoices menu;
  UiGameSettings game;
  std::vector<std::string> fontChoices;  // FontChoiceList: face n belongs to font item n
  bool fontsListed = false;
  MenuBarModel shownBar;  // what the window was last given
  InputRequest input;
  VolumeLevels volume;
  std::string cdDrive;     // Shift-JIS; empty: the system's default CD device
  int rightClickMode = 0;  // 0 none, 1 rmenu, 2 rgosub, -1 rlookback, -2 roff
};
