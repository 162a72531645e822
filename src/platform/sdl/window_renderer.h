// The renderer of a window of ours. SDL's software renderer draws into the window's own
// surface: it needs no GL start-up (the longest part of opening a window on a machine without
// a GPU), and the window keeps its pixels between presents, so a present may send only the
// rectangles that changed. Any other renderer is the fallback when it cannot be made.
#pragma once

#include <SDL.h>

SDL_Renderer* CreateWindowRenderer(SDL_Window* window);
// Whether the renderer draws into the window surface (so that SDL_UpdateWindowSurfaceRects
// shows part of what it drew).
bool DrawsIntoWindowSurface(SDL_Renderer* renderer);
