// What the graphics commands need from the text window: its layer in the composed scene and
// taking it off the screen before a picture changes.
#pragma once

#include "graphics/screen_rect.h"
#include "text/page.h"  // HideTextWindow

struct Engine;
struct Surface;

// Draws the text window (background, then the typed text with its shading) over `area` of the
// scene when the window is on screen.
void DrawTextWindow(Engine& engine, Surface& scene, ScreenRect area);
// `erasetextwindow` 2: standing-picture commands leave the text window on the screen.
bool TextWindowStaysForStandingPictures(const Engine& engine);
