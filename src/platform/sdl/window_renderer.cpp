#include "platform/sdl/window_renderer.h"

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  // The window surface is SDL's own X11 shared-memory picture, not a texture: deciding between
  // the two would open a GL context of its own to ask for the driver's vendor. The environment
  // may still choose otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
    return software;
  return SDL_CreateRenderer(window, -1, 0);
}

bool DrawsIntoWindowSurface(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
