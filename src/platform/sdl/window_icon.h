// The program's icon (the picture the desktop entry installs), compiled in, for every window.
#pragma once

#include <SDL.h>

void SetProgramIcon(SDL_Window* window);
