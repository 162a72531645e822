// The text subsystem's command families; commands.cpp joins them into the command table.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> WindowCommandRows();
std::span<const CommandRow> OutputCommandRows();
std::span<const CommandRow> WaitCommandRows();
std::span<const CommandRow> ModeCommandRows();
std::span<const CommandRow> BacklogCommandRows();
