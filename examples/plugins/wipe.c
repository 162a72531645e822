/* An effect plug-in (effect type 99, "wipe.dll"): the new picture sweeps in from the left in
 * steps of 10 ms, shown as it goes; the argument "right" sweeps from the right instead. */
#include <string.h>
#include <vesk/plugin.h>

VESK_EXPORT void Effect(void* window, VeskPicture* display, VeskPicture* scene,
                        uint8_t* display_pixels, uint8_t* scene_pixels, const VeskRect* rect,
                        const char* argument, int32_t duration_ms) {
  (void)window;
  (void)display_pixels;
  (void)scene_pixels;
  const int from_right = strcmp(argument, "right") == 0;
  const int32_t width = rect->right - rect->left + 1;
  int32_t steps = duration_ms / 10;
  if (steps < 1) steps = 1;
  for (int32_t step = 1; step <= steps; ++step) {
    const int32_t shown = width * step / steps;
    const int32_t first = from_right ? rect->right - shown + 1 : rect->left;
    for (int32_t y = rect->top; y <= rect->bottom; ++y) {
      const size_t row = (size_t)(display->height - 1 - y);
      memcpy(display->pixels + row * display->bytes_per_row + 3 * first,
             scene->pixels + row * scene->bytes_per_row + 3 * first, (size_t)shown * 3);
    }
    VeskRefreshWindow();
    for (int i = 0; i < 5; ++i)
      if (VeskDoEvents()) return; /* the program is closing */
  }
}
