// The engine's lifetimes: the process (once), the game (GameInit, again after every full reset)
// and the run (RestartFromStart, again after every soft reset), and the one shut-down.
#pragma once

#include <string>

struct Engine;

// Start-up to shut-down: returns the process exit status. The working directory is the game
// folder already.
int RunEngine(Engine& engine);

void GameInit(Engine& engine);
void RestartFromStart(Engine& engine);
// The window's destroy handling: stops devices, writes the persistent files, removes the
// temporary directory.
void DestroyHandling(Engine& engine);
// Reads "config.txt" and notes "trace.582".
void ReadStartupFiles(Engine& engine);
