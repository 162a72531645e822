// The families of ui commands, each a list of command-table rows, and the operand readers they
// share.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "script/command_table.h"

// All of the subsystem's rows, which the application joins into the engine's command table.
std::span<const CommandRow> UiCommands();

std::span<const CommandRow> ButtonCommandRows();
std::span<const CommandRow> SelectCommandRows();
std::span<const CommandRow> RightClickCommandRows();
std::span<const CommandRow> MenuCommandRows();
std::span<const CommandRow> InputCommandRows();

// The result variable of a wait or getter: "%n" gives its number; "$n" is accepted and names no
// variable; anything else reports `message`.
std::optional<int> ReadResultTarget(Engine& engine, std::string_view message);
// Stores a result into the variable read by ReadResultTarget, if it named one.
void StoreResult(Engine& engine, std::optional<int> variable, int value);
