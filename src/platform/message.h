// The window messages the engine's window procedure handles, as the platform delivers them,
// and the keys the engine polls. Key codes are the Windows virtual-key numbers, because scripts
// see them (button waits return them) and saved settings store them.
#pragma once

#include <cstdint>
#include <string>

enum class MessageKind {
  MouseMove,
  LeftButtonDown,
  LeftButtonUp,
  RightButtonDown,
  RightButtonUp,
  Wheel,        // param: signed delta, 120 per notch, positive away from the user
  Character,    // param: character code
  KeyDown,      // param: key code
  KeyUp,        // param: key code
  Timer,        // the 10 ms window timer
  Close,        // the window's close button (or Alt+F4)
  Command,      // menu command; param: command identifier
  MenuByName,   // menu command named in text (scripted input); resolved by the menu table
  User,         // posted message; param: message number (1034, 1044, ...)
  Paint,        // the window needs its picture again
  Restored,     // the window came back from being minimised
  Screenshot,   // scripted input: write the display Surface as PNG to text
  DebugClosed,  // the debug window was closed
  Stop,         // SIGTERM or SIGINT: end as a confirmed close does, without asking
  PadDown,      // a game-controller button pressed; param: PadButton
  PadUp,        // a game-controller button released; param: PadButton
  PadStick,     // the left stick moved; x, y: its position in thousandths (platform/pad.h)
};

struct Message {
  MessageKind kind = MessageKind::Timer;
  int x = 0;
  int y = 0;
  int param = 0;
  std::string text;
};

namespace key {
inline constexpr int kTab = 0x09;
inline constexpr int kEnter = 0x0d;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kAlt = 0x12;
inline constexpr int kEscape = 0x1b;
inline constexpr int kSpace = 0x20;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2d;
inline constexpr int kF1 = 0x70;  // F1 … F12 follow in order
inline constexpr int kF10 = 0x79;
inline constexpr int kCount = 256;
}  // namespace key
