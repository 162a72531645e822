// Where the text window meets the compositor: recomposing and presenting areas of the screen,
// the periodic screen refresh of the waits, and the text-window layer of a composition.
#pragma once

#include <optional>

#include "text/page.h"

struct Engine;
struct Surface;

// Recomposes `area` of the scene and shows `shown` (the same area when not given), at once or
// with the window effect.
void ShowArea(Engine& engine, ScreenRect area, bool windowEffect,
              std::optional<ScreenRect> shown = std::nullopt);
// Recomposes `area` of the scene and copies it into the display Surface, without showing it.
void RecomposeCell(Engine& engine, ScreenRect area);
// Copies the display Surface to the window.
void PresentDisplay(Engine& engine);
// Advances due cell animations and shows what changed.
void RefreshScreen(Engine& engine);
// The compositor's text-window layer over `area` of `scene`: the window background, then the
// page's text from the TextLayer and CoverageMap unless the text is hidden.
void DrawTextWindow(Engine& engine, Surface& scene, ScreenRect area);
