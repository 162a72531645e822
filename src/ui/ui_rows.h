// The families of ui command rows, joined into the ui subsystem's rows.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> MenuCommandRows();
std::span<const CommandRow> InputCommandRows();
