// The menu bar's commands: identifiers and the names scripts use for them.
#pragma once

#include <optional>
#include <string_view>

namespace menu {
inline constexpr int kEnd = 40001;
inline constexpr int kFull = 40002;
inline constexpr int kWindow = 40003;
inline constexpr int kDefaultFont = 40004;
inline constexpr int kVersion = 40005;
inline constexpr int kSkip = 40006;
inline constexpr int kClickPage = 40007;
inline constexpr int kClickDef = 40008;
inline constexpr int kTextSlow = 40014;
inline constexpr int kTextMiddle = 40015;
inline constexpr int kTextFast = 40016;
inline constexpr int kWaveOn = 40017;
inline constexpr int kWaveOff = 40018;
inline constexpr int kAuto = 40019;
inline constexpr int kCdDrive = 40020;
inline constexpr int kCdOn = 40021;
inline constexpr int kCdOff = 40022;
inline constexpr int kWaveVolume = 40024;
inline constexpr int kReadSkipOn = 40025;
inline constexpr int kReadSkipOff = 40026;
inline constexpr int kReset = 40028;
inline constexpr int kToggleFullScreen = 40029;
inline constexpr int kTextSpeed = 40030;
inline constexpr int kAutoSpeed = 40031;
// The player's own items, which no script names: the screen's scaling and the self-voicing.
inline constexpr int kWholeSteps = 40032;
inline constexpr int kFitScreen = 40033;
inline constexpr int kSelfVoicing = 40034;
inline constexpr int kFontItems = 180;  // font items are the identifiers 0-179
}  // namespace menu

// The identifier for a menu-table name (END, FULL, ...), upper or lower case.
std::optional<int> MenuCommandId(std::string_view name);
