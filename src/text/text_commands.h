// The text subsystem's command families; commands.cpp joins them into the command table.
#pragma once

#include <span>

#include "script/command_table.h"

// All of the subsystem's rows, which the application joins into the engine's command table.
std::span<const CommandRow> TextCommands();

std::span<const CommandRow> WindowCommandRows();
std::span<const CommandRow> OutputCommandRows();
std::span<const CommandRow> WaitCommandRows();
std::span<const CommandRow> ModeCommandRows();
std::span<const CommandRow> BacklogCommandRows();
