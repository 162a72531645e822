// The page-start snapshot: the game state just before a page's first text, which a save
// stores.
#pragma once

struct Engine;

// Records the current state as the page-start snapshot.
void TakeSnapshot(Engine& engine);
