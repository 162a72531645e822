// The executor: runs statements from the script cursor.
#pragma once

struct Engine;

// In define mode, runs the *define block until `game`; in normal mode, runs until a full reset
// or the exit request.
void Execute(Engine& engine, bool defineMode);
