// The buttons of a game controller as the engine sees them, named as SDL's game-controller
// mapping names them ("a", "dpup", "righttrigger"). The triggers count as buttons: pressed past
// half-way. The left stick's position travels in thousandths of its full deflection, with
// SDL's directions (right and down are positive).
#pragma once

#include <optional>
#include <string_view>

enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftTrigger,
  RightTrigger,
};

inline constexpr int kPadButtonCount = 14;
inline constexpr int kStickFull = 1000;

std::optional<PadButton> PadButtonNamed(std::string_view name);
