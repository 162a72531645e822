/*
 * Stores the chosen screen size in the engine before creating its surfaces.
 */
#include "support/screen_fixture.h"

#include "graphics/screen.h"

TinyScreen::TinyScreen(int width, int height) {
  engine->screen = {width, height};
  CreateScreenSurfaces(*engine);
}
