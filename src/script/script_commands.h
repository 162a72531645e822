// The script subsystem's command rows, one list per family; commands.cpp joins them.
#pragma once

#include <span>

#include "script/command_table.h"

// All of the subsystem's rows, which the application joins into the engine's command table.
std::span<const CommandRow> ScriptCommands();

std::span<const CommandRow> VariableCommandRows();  // dim, intlimit, globalon, movl
std::span<const CommandRow> ControlCommandRows();   // jumps, subroutines, loops, conditions
std::span<const CommandRow> RoutineCommandRows();   // user commands, hooks, end and reset
std::span<const CommandRow> DataCommandRows();      // assignment, arithmetic, aliases
std::span<const CommandRow> SystemCommandRows();    // files, registry, programs, dialogs
