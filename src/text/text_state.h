// State of the text subsystem: the text window and its font settings, the page being typed
// (text layer, coverage, colours, ruby, links), and the click-wait, speed, skip, auto and trap
// settings.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "graphics/font_paint.h"
#include "graphics/sprite_slot.h"
#include "platform/font.h"
#include "platform/surface.h"

// The font of text sprites (`spfont`).
struct SpriteTextFont {
  std::string face;
  int width = -1;  // -1: the window font is used
  int height = 0;
  int advanceX = 0;
  int advanceY = 0;
  bool bold = false;
  bool shadow = false;
};

// The lookback viewer's settings from the define block; they last the game.
struct LookbackSettings {
  int capacity = 16;  // `maxkaisoupage`
  uint32_t colour = 0xffff40;
  // Up highlighted, up normal, down highlighted, down normal (`lookbackbutton`).
  std::array<std::string, 4> buttonSpecs{"uoncur.bmp", "uoffcur.bmp", "doncur.bmp", "doffcur.bmp"};
  bool buttonSpecsGiven = false;
  std::array<SpriteSlot, 4> buttonImages;
  int upSprite = -1, downSprite = -1;  // `lookbacksp`: sprites used as the buttons
  std::string pageSound;               // `lookbackvoice`
};

// What the *define block sets for the whole game; a new game lifetime starts from these
// defaults.
struct TextGameSettings {
  std::string defaultFace = kDefaultFaceName;
  std::string selectedFace;  // the face a new page starts with: the default face, or the menu's
  bool shadeDistanceGiven = false;
  int shadeDx = 0, shadeDy = 0;
  std::vector<int> windowChips;
  int linkRed = 255, linkGreen = 255, linkBlue = 64;
  SpriteTextFont spriteFont;
  std::array<int, 3> speedValues{40, 10, 0};  // slow, normal, fast
  bool sliderInUse = false;
  int sliderMin = 0, sliderMax = 100;
  bool autoEnabled = false;
  // The auto mode's wait and its slider range: set by the script, the player's dialog and the
  // settings file; a run keeps them, as it keeps the player's speed choice.
  int autoTime = 1000;  // ms; negative: ms per character of the last text
  int autoSliderMin = 0, autoSliderMax = 0;
  bool clickSkipPage = false;
  std::string clickStrings;  // double-byte characters
  int clickLines = 0;
  std::string clickVoiceAt, clickVoicePage;
  bool waveDemo = false;
  bool linePage = false;   // `linepage`: every text line ends with a page wait
  bool linePage2 = false;  // `linepage2`: every text line ends with a click or page wait
  int linePage2Lines = 0;  // the `linepage2` operand
  LookbackSettings lookback;
};

// The text window of a run; a save holds its settings.
struct TextWindow {
  int originX = 21, originY = 16;
  int charsPerLine = 23;
  int lines = 16;
  int fontWidth = 26, fontHeight = 26;
  int advanceX = 26, advanceY = 28;
  int textSpeed = 20;  // ms per character; -1: the player's choice
  bool bold = true;
  bool shadow = true;
  int32_t colour = 0x999999;  // -1 when the background is the window image
  SpriteSlot image;           // its specText is the ImageSpec, saved with the game
  int x1 = 0, y1 = 0, x2 = 640, y2 = 480;
  bool shown = false;  // the window is on the screen
  bool drawn = false;  // the compositor includes the window and its text
  int column = 0, line = 0;
  bool vertical = false, pendingVertical = false;
  int indent = 0;
  std::string currentFace;
};

// How the text window appears and disappears (`windoweffect`): an effect type with its duration
// and, for the rule wipes, the mask picture.
struct WindowEffect {
  int type = 1;
  int durationMs = 0;
  std::string image;
  bool operator==(const WindowEffect&) const = default;
};

struct TextLink {
  int number = 0;
  int startX = 0, startY = 0, endX = 0;
};

struct RubySettings {
  bool on = false;
  int width = 0, height = 0;          // -1: half the font size; 0 until rubyon sets them
  std::string face;                   // empty: the current face
  int drawWidth = 0, drawHeight = 0;  // the sizes in force for the call being typed
};

// The page being typed and its pixels.
struct TextPage {
  Surface layer;                  // text colour times coverage, screen-sized
  std::vector<uint8_t> coverage;  // one byte per screen pixel, rows bottom-up
  Surface glyphSurface = MakeSurface(128, 128);
  uint32_t textColour = 0xffffff;
  std::array<uint32_t, 256> colourTable{};
  std::vector<TextLink> links;
  RubySettings ruby;
  bool pageSkip = false;     // the rest of the page's "@" waits are skipped
  bool restInstant = false;  // the rest of the text up to the next wait is drawn at once
  int lastTextChars = 0;     // byte length of the last text line, halved
  int isPage = 0;            // the text routine was last called at "\" (1) or "@" (0)
  int textMode = 1;          // 0: the window is never drawn and text is an error
  int eraseTextWindow = 1;
  bool textHidden = false;  // the window is drawn without its text
  bool recording = true;    // lookback recording
  std::string pageRecord;   // the page's text for the backlog, at most kPageRecordBytes
  // The text typed since self-voicing last said it, as the script wrote it: its spaces kept,
  // the line breaks and indents of wrapping left out; at most kPageRecordBytes.
  std::string unsaid;
};

inline constexpr size_t kPageRecordBytes = 5000;

// The committed pages, oldest first, never more than the capacity; they last a run.
struct Backlog {
  std::deque<std::string> pages;
  bool committed = false;     // the PageRecord was committed and nothing was added since
  bool viewerActive = false;  // the lookback viewer is open
};

// One of the two click cursors: 0 for "@" waits, 1 for "\" waits.
struct ClickCursor {
  SpriteSlot slot;
  int offsetX = 0, offsetY = 0;
  bool relative = true;
  uint32_t lastChange = 0;
};

// A click or timer trap: the label to jump to and its state (0 armed, 1 stopped, 2 fired while
// stopped).
struct Trap {
  std::string label;  // empty when off
  int state = 0;
  bool onSkip = false;        // click trap: the skip mode fires it (trap2, lr_trap2)
  bool onRightClick = false;  // click trap: a right click fires it too
  bool operator==(const Trap&) const = default;
};

struct TrapState {
  bool timerEnabled = false;  // the timer trap, not the click trap, is the active kind
  Trap timer;
  uint32_t timerDeadline = 0;  // platform ticks
  Trap click;
  bool operator==(const TrapState&) const = default;
};

// The waits of a run.
struct WaitSettings {
  int waitKind = 0;  // 0 none, 1 "@", 2 "\"; non-zero while a cursor is up
  std::array<ClickCursor, 2> cursors;
  int cursorX = 0, cursorY = 0;
  int activeCursor = 0;
  int autoclickMs = 0;  // 0: off
  uint32_t timerBase = 0;
};

struct TextState {
  TextGameSettings game;  // lasts a game
  // Last a run: RestartFromStart starts each afresh (the page keeps its colour table, ruby and
  // modes, which only the script changes).
  TextWindow window;
  TextPage page;
  WaitSettings wait;
  WindowEffect windowEffect;
  TrapState traps;
  Backlog backlog;
  // Last the process.
  std::string pointerImage;  // the mouse pointer's picture file, empty for the arrow
  // Draws the glyphs; the system fonts unless a test installs its own.
  std::shared_ptr<FontRenderer> fonts;
};
