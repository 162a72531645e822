/*
 * Turns a script's name for a menu command into its identifier by a linear search that ignores
 * ASCII case.
 */
#include "ui/menu_table.h"

#include <string>

#include "platform/encoding.h"

namespace {

struct MenuName {
  std::string_view name;
  int id;
};

// Names must be in upper case here, because only the searched name is converted. The default font
// and the full-screen toggle have no row, so MenuCommandId does not find them.
constexpr MenuName kMenuNames[] = {
    {"END", menu::kEnd},
    {"FULL", menu::kFull},
    {"WINDOW", menu::kWindow},
    {"VERSION", menu::kVersion},
    {"SKIP", menu::kSkip},
    {"CLICKPAGE", menu::kClickPage},
    {"CLICKDEF", menu::kClickDef},
    {"TEXTSLOW", menu::kTextSlow},
    {"TEXTMIDDLE", menu::kTextMiddle},
    {"TEXTFAST", menu::kTextFast},
    {"WAVEON", menu::kWaveOn},
    {"WAVEOFF", menu::kWaveOff},
    {"AUTO", menu::kAuto},
    {"CDDRIVE", menu::kCdDrive},
    {"CDON", menu::kCdOn},
    {"CDOFF", menu::kCdOff},
    {"DWAVEVOLUME", menu::kWaveVolume},
    {"KIDOKUON", menu::kReadSkipOn},
    {"KIDOKUOFF", menu::kReadSkipOff},
    {"RESET", menu::kReset},
    {"TEXTSPEED", menu::kTextSpeed},
    {"AUTOSPEED", menu::kAutoSpeed},
};

}  // namespace

std::optional<int> MenuCommandId(std::string_view name) {
  const std::string upper = AsciiUpper(name);
  for (const MenuName& entry : kMenuNames)
    if (entry.name == upper) return entry.id;
  // InsertmenuCommand relies on the empty result to go on to its own names, font and sub.
  return std::nullopt;
}
