// The dirty rectangle: the union of everything changed on the scene since the last presentation.
// Commands only mark; the compositor recomposes the marked area and an effect presents it.
#pragma once

#include "platform/screen_rect.h"

struct Engine;

// All four edges 0 means nothing is dirty.
bool DirtyEmpty(const ScreenRect& dirty);
// Widens the dirty rectangle to include (left, top, right, bottom), then keeps it on the screen.
void MarkDirty(Engine& engine, int left, int top, int right, int bottom);
// Marks the whole screen.
void MarkScreenDirty(Engine& engine);
void ClearDirty(Engine& engine);
// The whole screen as a rectangle.
ScreenRect ScreenArea(const Engine& engine);
