// The ui subsystem's rows of the command table.
#include <vector>

#include "script/command_table.h"
#include "ui/ui_rows.h"

std::span<const CommandRow> UiCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family : {MenuCommandRows(), InputCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
