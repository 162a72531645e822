// The plug-in subsystem's rows, which the application joins into the engine's command table.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> PluginCommands();
