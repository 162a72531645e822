// The screen-sized work surfaces.
#pragma once

struct Engine;

// Creates (or replaces) the screen-sized surfaces for the current screen size, all black.
void CreateScreenSurfaces(Engine& engine);
// Fills every work surface black and shows the display at once.
void ClearScreenSurfaces(Engine& engine);
