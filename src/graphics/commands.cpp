// The graphics subsystem's rows of the command table.
#include <vector>

#include "graphics/graphics_commands.h"
#include "script/command_table.h"

std::span<const CommandRow> GraphicsCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    // Picture loading settings; then the screen: effects, sprites, standing pictures, the
    // background; off-screen drawing, gauges and the picture utilities.
    for (auto family : {ImageCommandRows(), EffectCommandRows(), SpriteCommandRows(),
                        BackgroundCommandRows(), ScreenAnalysisCommandRows(), DrawCommandRows(),
                        GaugeCommandRows(), PictureToolCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}
