// The graphics subsystem's command families; commands.cpp lists them all.
#pragma once

#include <span>

#include "script/command_table.h"

// All of the subsystem's rows, which the application joins into the engine's command table.
std::span<const CommandRow> GraphicsCommands();

std::span<const CommandRow> ImageCommandRows();           // transmode, spi, jpegmode, noloaderror
std::span<const CommandRow> EffectCommandRows();          // effect table, print, repaint, shakes
std::span<const CommandRow> SpriteCommandRows();          // lsp, csp, vsp, msp, getspsize ...
std::span<const CommandRow> BackgroundCommandRows();      // bg, ld, cl, tal, humanorder ...
std::span<const CommandRow> ScreenAnalysisCommandRows();  // grptest
std::span<const CommandRow> DrawCommandRows();            // drawsp, drawtext, draw, blt ...
std::span<const CommandRow> GaugeCommandRows();           // bar, prnum, monocro, getscreenshot
std::span<const CommandRow> PictureToolCommandRows();     // bmpcut, chainbmp, bw2a, font2bmp ...
