// The engine's command table: every subsystem's rows under the name of its folder, in lookup
// order. The engine's dispatcher and script check look words up in it; the command reference is
// written from its groups.
#pragma once

#include <span>

#include "script/command_table.h"

// The application's own rows: define-block switches, window queries and debugging aids.
std::span<const CommandRow> ShellCommands();

std::span<const CommandGroup> CommandGroups();
const CommandTable& EngineCommandTable();
