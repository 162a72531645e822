#include "graphics/screen.h"

#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"

void CreateScreenSurfaces(Engine& engine) {
  GraphicsState& graphics = engine.graphics;
  const int width = engine.screen.width, height = engine.screen.height;
  ResetSurface(graphics.display, width, height);
  ResetSurface(graphics.scene, width, height);
  ResetSurface(graphics.scratch, width, height);
  ClearDirty(engine);
  InitSpriteLayout(engine);
}

void ClearScreenSurfaces(Engine& engine) {
  GraphicsState& graphics = engine.graphics;
  FillSurface(graphics.display, 0);
  FillSurface(graphics.scene, 0);
  FillSurface(graphics.scratch, 0);
  FillSurface(graphics.sprites.background.surface, 0);
  PixelsChanged(graphics.sprites.background);
  engine.platform.Present(graphics.display);
}

void ResetGraphicsForGame(Engine& engine) {
  engine.graphics.game = GraphicsGameSettings{};
}
