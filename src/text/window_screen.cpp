/*
 * Brings composed parts of the scene to the display for the text window. ShowArea and
 * RecomposeCell both compose first and then clip to the screen; ShowArea runs an effect over the
 * result, while RecomposeCell only copies it into the display surface. PresentDisplay hands that
 * surface to the platform.
 */
#include "text/window_screen.h"

#include "graphics/compose.h"
#include "graphics/effect.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "text/text_state.h"

void ShowArea(Engine& engine, ScreenRect area, bool windowEffect, std::optional<ScreenRect> shown) {
  Compose(engine, &area);
  // The whole area is composed, but `shown` can narrow what the effect presents; without it, that
  // is the area itself.
  const ScreenRect presented =
      ClipToSurface(shown.value_or(area), engine.screen.width, engine.screen.height);
  if (presented.Width() <= 0 || presented.Height() <= 0) return;
  // A default WindowEffect stands in when the script's window effect is not wanted.
  const WindowEffect instant;
  const WindowEffect& effect = windowEffect ? engine.text.windowEffect : instant;
  RunEffect(engine, static_cast<EffectType>(effect.type), effect.durationMs, effect.image,
            &presented);
}

void PresentDirtyWithWindowEffect(Engine& engine) {
  const WindowEffect& effect = engine.text.windowEffect;
  PresentDirty(engine, static_cast<EffectType>(effect.type), effect.durationMs, effect.image);
}

// A chip number outside the sprite table names no sprite and is passed over.
void SetWindowChipsVisible(Engine& engine, bool visible) {
  for (int n : engine.text.game.windowChips) {
    if (n < 0 || n >= kSpriteCount) continue;
    engine.graphics.run.sprites.sprites[n].visible = visible ? 1 : 0;
    // Only marks the sprite as changed; nothing is composed or presented in this loop.
    MarkSpriteChange(engine, n);
  }
}

void RecomposeCell(Engine& engine, ScreenRect area) {
  Compose(engine, &area);
  area = ClipToSurface(area, engine.screen.width, engine.screen.height);
  if (area.Width() > 0 && area.Height() > 0)
    CopyRect(engine.graphics.run.scene, engine.graphics.run.display, area);
}

void PresentDisplay(Engine& engine) {
  engine.platform.Present(engine.graphics.run.display);
}

void RefreshScreen(Engine& engine) {
  AnimateSlots(engine);
}
