// State of the ui subsystem: the player's menu choices, the right-click mode, the button table
// and its settings, the choices of the selection commands, the colours and sounds of choices and
// menus. What lasts a game, a run and what a save
// holds are separate records, so each reset is one assignment.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/sprite_slot.h"
#include "platform/menu_bar.h"
#include "platform/platform.h"

inline constexpr int kButtonSlots = 512;
inline constexpr int kMaxButtons = kButtonSlots - 1;
inline constexpr int kMaxChoices = 50;
inline constexpr int kMaxCustomChoices = 20;
inline constexpr int kMaxMenuEntries = 50;

// One entry of the right-click menu (`rmenu`): its Shift-JIS text and its action code.
struct SystemMenuEntry {
  std::string text;
  int action = 0;
};

// One button. The source fields say what kind it is: source x >= 0 with source y >= 0 is a piece
// of the button image; source x < 0 a custom-selection text button for item -sourceX - 1;
// source y in -999..-1 a sprite button for sprite -sourceY - 1, <= -1000 an extended sprite
// button for sprite -sourceY - 1000.
struct ButtonSlot {
  int number = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int x2 = 0, y2 = 0;  // x + width - 1, y + height - 1
  int sourceX = 0, sourceY = 0;
  std::string extendedSpec;  // extended sprite buttons: applied while highlighted
};

// The keys a button wait reports as well (`getpageup` … `getskipoff`).
struct KeyCaptures {
  bool pageUp = false, page = false, insert = false, zxc = false, enter = false, tab = false,
       function = false, cursor = false, skipOff = false;
  bool operator==(const KeyCaptures&) const = default;
};

// Everything `btndef` resets.
struct ButtonSettings {
  std::string defaultSpec;  // exbtn_d
  int mask = -1;            // buttons numbered <= mask are ignored
  int mouseOverMin = -1, mouseOverMax = -1;
  int areaLimit = 0;  // > 0: above y = n ends the wait; < 0: below y = -n
  bool pressMode = false;
  bool transparentHit = false;
  bool spaceIsClick = false;
  KeyCaptures keys;
  bool escPointer = false;
  int escX = 0, escY = 0;
  int timeoutMs = -1;
  bool timeoutWaitsVoice = false;  // btntime2
  bool operator==(const ButtonSettings&) const = default;
};

// The buttons and the name of their picture. A save holds the name; the table itself is not
// saved. The picture is the graphics subsystem's button-definition slot, which `blt` also
// draws from.
struct UiSaved {
  std::vector<ButtonSlot> buttons;  // at most kMaxButtons
  std::string buttonImageName;      // Shift-JIS ImageSpec given to btndef
};

struct SelectSounds {
  std::string shown, move, click;
};

struct MenuSounds {
  std::string shown, cancel, move, click, refused, yes, no;
};

// The system menu's font (`menusetwindow`) and its dim colour.
struct MenuFont {
  int fontWidth = 26, fontHeight = 26;
  int advanceX = 26, advanceY = 28;
  bool bold = false, shadow = false;
  uint32_t dimColour = 0x999999;
};

// The player's menu choices. Subsystems that act on them read them here.
struct MenuChoices {
  int textSpeed = 1;  // 0 slow, 1 normal, 2 fast
  bool pageMode = false;
  bool soundOn = true;
  bool cdOn = true;
  bool readSkip = true;
  int fontItem = 40004;  // the checked font item: 40004 default, else 0-179
  ScreenScaling screenScaling = ScreenScaling::Automatic;
};

// One item of the engine's menu bar: a command item, or a popup (id -3) with items of its own.
// Captions are Shift-JIS, as the script gives them.
struct MenuNode {
  std::string caption;
  int id = 0;
  std::vector<MenuNode> children;
};

inline constexpr int kPopupId = kMenuBarPopupId;

// A text-input dialog's request (inputstr, input, inputnum); it keeps its last values.
struct InputRequest {
  std::string prompt;       // Shift-JIS; receives the result after the dialog
  std::string defaultText;  // Shift-JIS; also the answer to Escape
  int maxLength = 0;        // bytes; -1 number mode
  bool fullWidth = false;
  bool sized = false;
  int dialogWidth = 0, dialogHeight = 0, fieldWidth = 0, fieldHeight = 0;  // points
};

// Set in the define block; lasts the game.
struct UiGameState {
  std::vector<MenuNode> menuBar;  // the top level of the menu bar (the standard one by default)
  bool menuCustomised = false;    // resetmenu ran: insertmenu is allowed
  bool menuBarOff = false;        // deletemenu: the window has no menu bar
  uint32_t selectOn = 0xffffff, selectOff = 0xaaaaaa;
  uint32_t menuOn = 0xffffff, menuOff = 0xaaaaaa, menuDisabled = 0x555599;
  SelectSounds selectSounds;
  MenuSounds menuSounds;
  MenuFont menuFont;
  bool useWheel = false;
  bool useEscSpc = false;
  bool noWindowErase = false;
  bool modeKanade = false;  // `mode_kanade`: button and selection waits move no pointer
  std::vector<SystemMenuEntry> menuEntries;  // at most kMaxMenuEntries
};

// Lasts a run.
struct UiRunState {
  ButtonSettings settings;
  int elapsedMs = 0;      // of the last button wait
  int highlight = -1;     // slot index highlighted by the running wait, -1 none
  bool menuMode = false;  // the system menu is open: menu font, whole-screen clip, dimmed scene
  std::vector<std::string> choiceTexts, choiceLabels;
  std::vector<std::string> customTexts;  // csel; their labels are the choice labels
  bool routineStarted = false;           // a right-click routine was started during a choice
  bool gameLoaded = false;               // a game was loaded during a choice
  bool rightClickOn = true;              // `rmode`: 0 ignores right clicks
  bool inSystemMenu = false;             // one system menu at a time
  bool inSystemcall = false;
  bool rightClickEndedWait = false;  // see TakeRightClickEnd
  bool operator==(const UiRunState&) const = default;
};

// Self-voicing: the player's switch (kept in the configuration folder); for the process.
struct SelfVoicing {
  bool on = false;
};

struct UiState {
  MenuChoices menu;
  int rightClickMode = 0;  // 0 none, 1 rmenu, 2 rgosub, -1 rlookback, -2 roff
  UiGameState game;
  UiRunState run;
  UiSaved saved;
  // The process: the installed fonts of the font menus, what the window's menu bar shows, the
  // last text-input request.
  std::vector<std::string> fontChoices;  // FontChoiceList: face n belongs to font item n
  bool fontsListed = false;
  MenuBarModel shownBar;
  InputRequest input;
  SelfVoicing voicing;
};
