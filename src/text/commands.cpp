// The text subsystem's rows of the command table.
#include <vector>

#include "script/command_table.h"
#include "text/text_commands.h"

std::span<const CommandRow> TextCommands() {
  // Built on the first call and kept for the program's life, because the returned span only points
  // into this vector.
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family : {WindowCommandRows(), OutputCommandRows(), WaitCommandRows(),
                        ModeCommandRows(), BacklogCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
