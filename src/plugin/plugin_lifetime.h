// The plug-in subsystem's part of the game and run lifetimes.
#pragma once

struct Engine;

// Empties the layer slots for a new game (the libraries stay loaded).
void ResetPluginsForGame(Engine& engine);
// A run starts with no plug-in drawing into the window.
void ResetPluginsForRun(Engine& engine);
