// The command table: every built-in command is one row (name, define-only or not, handler).
// Each subsystem lists its own rows in its commands file; the dispatcher looks words up here.
#pragma once

#include <span>
#include <string_view>

struct Engine;

// A handler reads its operands at the script cursor and changes Engine state.
using CommandHandler = void (*)(Engine&);

struct CommandRow {
  std::string_view name;  // lower case
  bool defineOnly;        // recognised only while the *define block runs
  CommandHandler handler;
};

std::span<const CommandRow> ShellCommands();
std::span<const CommandRow> ScriptCommands();
std::span<const CommandRow> TextCommands();
std::span<const CommandRow> GraphicsCommands();
std::span<const CommandRow> ArchiveCommands();
std::span<const CommandRow> SoundCommands();
std::span<const CommandRow> UiCommands();
std::span<const CommandRow> SaveCommands();
std::span<const CommandRow> PluginCommands();

// Every subsystem's rows under the name of its source folder, in lookup order.
struct CommandGroup {
  std::string_view subsystem;
  std::span<const CommandRow> rows;
};
std::span<const CommandGroup> CommandGroups();

// The row for a command word, or null. Define-only rows are found only in define mode; where two
// rows share a name, the first listed wins.
const CommandRow* FindCommand(std::string_view word, bool defineMode);
