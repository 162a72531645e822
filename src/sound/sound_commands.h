// The families of the sound subsystem's command rows.
#pragma once

#include <span>

#include "script/command_table.h"

// All of the subsystem's rows, which the application joins into the engine's command table.
std::span<const CommandRow> SoundCommands();

std::span<const CommandRow> WaveCommandRows();   // wave, dwave, chvol, nodv
std::span<const CommandRow> MusicCommandRows();  // play, mp3/bgm, loopbgm, stop, fades
std::span<const CommandRow> LevelCommandRows();  // volumes, gets, CD volume, dsound, plug-ins
