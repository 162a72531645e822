/*
 * Turns a mapping word into the engine's button by an exact, case-sensitive search of a fixed
 * table; an unknown or empty word gives nothing.
 */
#include "platform/pad.h"

#include <array>
#include <utility>

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  // Sized by kPadButtonCount: a row too many does not compile, while a missing row leaves an empty
  // word paired with A.
  static constexpr std::array<std::pair<std::string_view, PadButton>, kPadButtonCount> kNames = {{
      {"a", PadButton::A},
      {"b", PadButton::B},
      {"x", PadButton::X},
      {"y", PadButton::Y},
      {"back", PadButton::Back},
      {"start", PadButton::Start},
      {"leftshoulder", PadButton::LeftShoulder},
      {"rightshoulder", PadButton::RightShoulder},
      {"dpup", PadButton::DpadUp},
      {"dpdown", PadButton::DpadDown},
      {"dpleft", PadButton::DpadLeft},
      {"dpright", PadButton::DpadRight},
      {"lefttrigger", PadButton::LeftTrigger},
      {"righttrigger", PadButton::RightTrigger},
  }};
  for (const auto& [word, button] : kNames)
    if (word == name) return button;
  return std::nullopt;
}
