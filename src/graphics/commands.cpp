// The graphics subsystem's rows of the command table.
#include <vector>

#include "graphics/graphics_commands.h"

std::span<const CommandRow> GraphicsCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family : {ImageCommandRows()}) all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
