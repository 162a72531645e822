// The ui subsystem's part of the game and run lifetimes.
#pragma once

struct Engine;

// The standard menu bar, no customisation, the default look of the right-click menu; the click
// waits' text read aloud by self-voicing.
void ResetUiForGame(Engine& engine);
// Run start: the button settings, the choices and the system menu's flags; no buttons.
void ResetUiForRun(Engine& engine);
