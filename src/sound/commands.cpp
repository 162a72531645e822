// The sound subsystem's rows of the command table.
#include "script/command_table.h"
#include "sound/movie_commands.h"

std::span<const CommandRow> SoundCommands() {
  return MovieCommandRows();
}
