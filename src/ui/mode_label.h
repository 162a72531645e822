// While the skip or the auto mode runs, the window shows it in a corner label ("スキップ",
// "オート"), which is no part of the game's picture.
#pragma once

#include <string>

struct Engine;

// The label for the engine's modes now; empty when neither runs.
std::string ModeLabel(const Engine& engine);
// Gives the window the label for the modes now.
void ShowModeLabel(Engine& engine);
