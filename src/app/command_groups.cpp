/*
 * Gathers the subsystems' rows into named groups and builds the one table for looking words up
 * from them, each on first use.
 */
#include "app/command_groups.h"

#include "archive/archive_commands.h"
#include "graphics/graphics_commands.h"
#include "plugin/plugin_commands.h"
#include "save/save_commands.h"
#include "script/script_commands.h"
#include "sound/sound_commands.h"
#include "text/text_commands.h"
#include "ui/ui_commands.h"

std::span<const CommandGroup> CommandGroups() {
  // Static because the returned span points into this array, which must outlive the call.
  static const CommandGroup groups[] = {
      {"shell", ShellCommands()},     {"script", ScriptCommands()},
      {"text", TextCommands()},       {"graphics", GraphicsCommands()},
      {"archive", ArchiveCommands()}, {"sound", SoundCommands()},
      {"ui", UiCommands()},           {"save", SaveCommands()},
      {"plugin", PluginCommands()}};
  return groups;
}

const CommandTable& EngineCommandTable() {
  static const CommandTable table(CommandGroups());
  return table;
}
