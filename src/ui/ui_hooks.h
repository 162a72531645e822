// The work the ui hands to the subsystems above it, registered when the engine is made
// (app/engine.cpp), so ui/ never includes their folders.
#pragma once

struct Engine;

// How the system menu's save or load entry ended.
enum class SlotMenuEnd {
  Interrupted,  // a reset or the end of the game was requested
  Cancelled,
  Saved,
  Loaded,
};

struct UiHooks {
  // The system menu's save and load entries: the slot menu, the confirmation and the save or the
  // load itself.
  SlotMenuEnd (*saveOrLoad)(Engine& engine, bool saving) = nullptr;
};
