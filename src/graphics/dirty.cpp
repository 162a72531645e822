/*
 * Keeps one shared rectangle in run.dirty that grows with each mark until ClearDirty sets it back
 * to zeros.
 */
#include "graphics/dirty.h"

#include <algorithm>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"

bool DirtyEmpty(const ScreenRect& dirty) {
  return dirty.left == 0 && dirty.top == 0 && dirty.right == 0 && dirty.bottom == 0;
}

void MarkDirty(Engine& engine, int left, int top, int right, int bottom) {
  ScreenRect& dirty = engine.graphics.run.dirty;
  // The first mark replaces the zeros. Joining them would stretch (100, 100, 200, 200) to the top
  // left corner and repaint far more than changed.
  if (DirtyEmpty(dirty)) {
    dirty = {left, top, right, bottom};
  } else {
    dirty.left = std::min(dirty.left, left);
    dirty.top = std::min(dirty.top, top);
    dirty.right = std::max(dirty.right, right);
    dirty.bottom = std::max(dirty.bottom, bottom);
  }
  dirty = ClipToSurface(dirty, engine.screen.width, engine.screen.height);
}

void MarkScreenDirty(Engine& engine) {
  MarkDirty(engine, 0, 0, engine.screen.width, engine.screen.height);
}

void ClearDirty(Engine& engine) {
  engine.graphics.run.dirty = {};
}

ScreenRect ScreenArea(const Engine& engine) {
  return {0, 0, engine.screen.width - 1, engine.screen.height - 1};
}
