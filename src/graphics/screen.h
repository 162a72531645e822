// The screen-sized work surfaces: the display Surface (what the window shows), the scene (what
// the compositor builds) and the scratch Surface (work area of the effects).
#pragma once

struct Engine;

// Creates (or replaces) the screen-sized surfaces for the current screen size, all black, with
// the black background and the standing-picture layout of a new game.
void CreateScreenSurfaces(Engine& engine);
// Fills every work surface black and shows the display at once.
void ClearScreenSurfaces(Engine& engine);
