// Where the text window meets the compositor: recomposing and presenting areas of the screen
// and the periodic screen refresh of the waits.
#pragma once

#include <optional>

#include "text/page.h"

struct Engine;

// Recomposes `area` of the scene and shows `shown` (the same area when not given), at once or
// with the window effect.
void ShowArea(Engine& engine, ScreenRect area, bool windowEffect,
              std::optional<ScreenRect> shown = std::nullopt);
// Recomposes the dirty rectangle and shows it with the window effect.
void PresentDirtyWithWindowEffect(Engine& engine);
// Shows or hides the window-chip sprites, marking the areas that change.
void SetWindowChipsVisible(Engine& engine, bool visible);
// Recomposes `area` of the scene and copies it into the display Surface, without showing it.
void RecomposeCell(Engine& engine, ScreenRect area);
// Copies the display Surface to the window.
void PresentDisplay(Engine& engine);
// Advances due cell animations and shows what changed.
void RefreshScreen(Engine& engine);
