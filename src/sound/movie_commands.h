// The movie commands' rows of the command table.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> MovieCommandRows();
