/*
 * Both resets assign a freshly default-constructed struct over the old settings, so a field added
 * to either struct needs only its initializer.
 */
#include "graphics/graphics_lifetime.h"

#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"

void ResetGraphicsForGame(Engine& engine) {
  engine.graphics.game = GraphicsGameSettings{};
}

void ResetGraphicsForRun(Engine& engine) {
  ClearScreenSurfaces(engine);
  ClearSpriteTables(engine);
  engine.graphics.saved = GraphicsSavedState{};  // effect speed, colour filters, bars and numbers
}
