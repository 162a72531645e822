// The ui subsystem's part of a game start.
#pragma once

struct Engine;

// The standard menu bar, no customisation, the default look of the right-click menu; the click
// waits' text read aloud by self-voicing.
void ResetUiForGame(Engine& engine);
