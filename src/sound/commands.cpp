// The sound subsystem's rows of the command table.
#include <vector>

#include "script/command_table.h"
#include "sound/movie_commands.h"
#include "sound/sound_commands.h"

// Joins the four families' rows once, on the first call; the static vector keeps the returned span
// valid for later calls.
std::span<const CommandRow> SoundCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family :
         {WaveCommandRows(), MusicCommandRows(), LevelCommandRows(), MovieCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
