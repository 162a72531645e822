#include "text/window_screen.h"

#include "graphics/compose.h"
#include "graphics/effect.h"
#include "shell/engine.h"

// The window effect is shown as effect 1 (instant) until `windoweffect` gives the text window
// an effect of its own.
void ShowArea(Engine& engine, ScreenRect area, bool windowEffect, std::optional<ScreenRect> shown) {
  (void)windowEffect;
  Compose(engine, &area);
  const ScreenRect presented =
      ClipToSurface(shown.value_or(area), engine.screen.width, engine.screen.height);
  if (presented.Width() <= 0 || presented.Height() <= 0) return;
  RunEffect(engine, 1, 0, "", &presented);
}

void RecomposeCell(Engine& engine, ScreenRect area) {
  Compose(engine, &area);
  area = ClipToSurface(area, engine.screen.width, engine.screen.height);
  if (area.Width() > 0 && area.Height() > 0)
    CopyRect(engine.graphics.scene, engine.graphics.display, area);
}

void PresentDisplay(Engine& engine) {
  engine.platform.Present(engine.graphics.display);
}

void RefreshScreen(Engine& engine) {
  AnimateSlots(engine);
}
