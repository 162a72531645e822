/*
 * Keeps the three screen-sized work surfaces and the background: one function makes them for the
 * current screen size, the other blackens them in place and presents the display.
 */
#include "graphics/screen.h"

#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"

void CreateScreenSurfaces(Engine& engine) {
  GraphicsState& graphics = engine.graphics;
  const int width = engine.screen.width, height = engine.screen.height;
  ResetSurface(graphics.run.display, width, height);
  ResetSurface(graphics.run.scene, width, height);
  ResetSurface(graphics.run.scratch, width, height);
  ClearDirty(engine);
  InitSpriteLayout(engine);
}

void ClearScreenSurfaces(Engine& engine) {
  GraphicsState& graphics = engine.graphics;
  FillSurface(graphics.run.display, 0);
  FillSurface(graphics.run.scene, 0);
  FillSurface(graphics.run.scratch, 0);
  FillSurface(graphics.run.sprites.background.surface, 0);
  // The fill wrote into existing pixels, so mask runs made from the old ones must be dropped.
  PixelsChanged(graphics.run.sprites.background);
  engine.platform.Present(graphics.run.display);
}
