/*
 * Decodes the compiled-in image with SDL_image and sets it on the window; if decoding fails the
 * window is left unchanged.
 */
#include "platform/sdl/window_icon.h"

#include <SDL_image.h>

namespace {

constexpr unsigned char kIconPng[] = {
#include "vesk_icon.inc"
};

}  // namespace

void SetProgramIcon(SDL_Window* window) {
  SDL_RWops* stream = SDL_RWFromConstMem(kIconPng, sizeof kIconPng);
  // The 1 makes IMG_Load_RW close the stream, even on failure.
  SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
