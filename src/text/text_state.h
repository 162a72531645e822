// State of the text subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A click or timer trap: the label to jump to and its state (0 armed, 1 fire once more into 2,
// 2 held).
struct Trap {
  std::string label;
  int state = 0;
  bool onSkip = false;         // click trap: skip mode fires it
  bool onRightClick = false;   // click trap: a right click fires it
  bool onRightClick2 = false;  // click trap: a right click fires it (second form)
};

struct TrapState {
  bool timerEnabled = false;
  Trap timer;
  uint32_t timerDeadline = 0;  // platform ticks
  Trap click;
};

struct TextState {
  std::vector<std::string> outputLines;  // every text line handed to OutputText
  TrapState traps;
  bool linePage = false;   // `linepage`: every text line ends with a page wait
  bool linePage2 = false;  // `linepage2`: every text line ends with a click or page wait
  int linePage2Lines = 0;  // the `linepage2` operand
  bool zenkakko = false;   // a text line starting with "【" is a tag for the pretext hook
};
