// The script subsystem's rows of the command table.
#include <vector>

#include "script/command_table.h"
#include "script/script_commands.h"

// Joins the rows of five command families into one list, built on the first call and kept static
// because the returned span points into it.
std::span<const CommandRow> ScriptCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family : {VariableCommandRows(), ControlCommandRows(), RoutineCommandRows(),
                        DataCommandRows(), SystemCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
