// The work the text subsystem hands to the subsystems above it, registered when the engine is
// made (app/engine.cpp), so text/ never includes their folders.
#pragma once

struct Engine;

struct TextHooks {
  // A player wait has idled long enough: the files that outlive the run are written, so that a
  // player who kills the game keeps the settings and the read history.
  void (*writePersistentFiles)(Engine& engine) = nullptr;
};
