// The command rows of the screen: effects and shakes, sprites, standing pictures and the
// background. commands.cpp joins them with the other graphics rows.
#pragma once

#include <span>

#include "script/command_table.h"

std::span<const CommandRow> EffectCommandRows();          // effect table, print, repaint, shakes
std::span<const CommandRow> SpriteCommandRows();          // lsp, csp, vsp, msp, getspsize ...
std::span<const CommandRow> BackgroundCommandRows();      // bg, ld, cl, tal, humanorder ...
std::span<const CommandRow> ScreenAnalysisCommandRows();  // grptest
