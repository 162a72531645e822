// The graphics subsystem's rows of the command table.
#include <vector>

#include "graphics/compositor_commands.h"
#include "graphics/graphics_commands.h"
<<<<<<< HEAD
=======
#include "script/command_table.h"
>>>>>>> main

std::span<const CommandRow> GraphicsCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
<<<<<<< HEAD
    // Picture loading; the screen: effects, sprites, standing pictures, the background.
=======
    // Picture loading settings; then the screen: effects, sprites, standing pictures, the
    // background.
>>>>>>> main
    for (auto family : {ImageCommandRows(), EffectCommandRows(), SpriteCommandRows(),
                        BackgroundCommandRows(), ScreenAnalysisCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
