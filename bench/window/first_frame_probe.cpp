// A preloaded probe for the window measurements: it passes every call on to SDL and prints, on
// stderr, the milliseconds from the launch (VESK_PROBE_T0, seconds since the epoch as bash's
// $EPOCHREALTIME gives them) to the window being shown and to the first picture presented after
// that. It sees
// every way the program presents (a renderer, the window surface or some of its rectangles), so
// builds that present differently are measured alike.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

bool shown = false;
bool reported = false;

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void Report(const char* what) {
  const char* start = std::getenv("VESK_PROBE_T0");
  if (!start) return;
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "%s %.1f\n", what, (now - std::atof(start)) * 1000);
}

void NotePresent() {
  if (!shown || reported) return;
  reported = true;
  Report("first-frame-ms");
}

}  // namespace

extern "C" {

void SDL_ShowWindow(SDL_Window* window) {
  static auto next = Next<void (*)(SDL_Window*)>("SDL_ShowWindow");
  next(window);
  if (!shown) Report("window-shown-ms");
  shown = true;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  NotePresent();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = next(window);
  NotePresent();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto next =
      Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = next(window, rects, count);
  NotePresent();
  return result;
}
}
