// The graphics subsystem's command families; commands.cpp lists them all.
#pragma once

#include <span>

#include "script/command_table.h"

// transmode, spi, jpegmode, noloaderror.
std::span<const CommandRow> ImageCommandRows();
