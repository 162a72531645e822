// The save subsystem's part of the game lifetime.
#pragma once

struct Engine;

// Game start: the slot menu's defaults; the label log is off until `labellog`.
void ResetSaveForGame(Engine& engine);
