// The menu bar's commands: what each item does to the game (also posted by the engine itself).
#pragma once

struct Engine;

// A menu command by identifier.
void HandleMenuCommand(Engine& engine, int id);
