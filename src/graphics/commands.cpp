// The graphics subsystem's rows of the command table.
#include "script/command_table.h"

std::span<const CommandRow> GraphicsCommands() {
  return {};
}
