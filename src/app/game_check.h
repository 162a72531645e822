// `vesk --check GAME_DIR`: loads the game's script without running it and reports what the
// static check finds, one "file:line: message" a line.
#pragma once

#include <ostream>

struct Engine;

// The working directory is the game folder. Returns 0 when nothing was found, 1 otherwise
// (also when the script cannot be loaded).
int CheckGame(Engine& engine, std::ostream& out);
