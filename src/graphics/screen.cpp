#include "graphics/screen.h"

#include "shell/engine.h"

void CreateScreenSurfaces(Engine& engine) {
  engine.graphics.display = MakeSurface(engine.screen.width, engine.screen.height);
}

void ClearScreenSurfaces(Engine& engine) {
  FillSurface(engine.graphics.display, 0);
  engine.platform.Present(engine.graphics.display);
}
