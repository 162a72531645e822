// The text window as a layer of the composed scene.
#pragma once

#include "graphics/screen_rect.h"
#include "graphics/surface.h"

struct Engine;

// Draws the text window (background, then the typed text with its shading) over `area` of the
// scene when the window is on screen.
void ComposeTextWindow(Engine& engine, Surface& scene, const ScreenRect& area);
