// The sound subsystem's part of the game and run lifetimes and of every way out.
#pragma once

struct Engine;

// Every sound stops; the per-game settings (levels, fades, plug-ins) and the music restore flag
// return to their defaults.
void ResetSoundForGame(Engine& engine);
// Every sound stops, one-shot effects excepted.
void ResetSoundForRun(Engine& engine);
// A fatal error or shut-down: every sound stops at once, without fades.
void StopSoundForExit(Engine& engine);
// Before a saved game is loaded: every music path, the CD track, the wave sound and the looping
// channels stop at once, without fades; one-shot effects play on.
void StopSoundForLoad(Engine& engine);
// Before `winexec` starts a program: the CD track and the wave sound stop.
void StopSoundForProgram(Engine& engine);
