// The families of the sound subsystem's command rows.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> WaveCommandRows();   // wave, dwave, chvol, nodv
std::span<const CommandRow> MusicCommandRows();  // play, mp3/bgm, loopbgm, stop, fades
std::span<const CommandRow> LevelCommandRows();  // volumes, gets, CD volume, dsound, plug-ins
