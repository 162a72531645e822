/* A one-shot plug-in (exec_dll "fill.dll/R,G,B"): fills the window with the colour, shows it,
 * and returns the screen width in the return register with the text "filled". */
#include <stdio.h>
#include <string.h>
#include <vesk/plugin.h>

VESK_EXPORT int32_t VeskPlugInMain(void* instance, void* window, const char* argument,
                                   int32_t* return_value, char* return_text) {
  int red = 0, green = 0, blue = 0;
  (void)instance;
  (void)window;
  if (sscanf(argument, "%d,%d,%d", &red, &green, &blue) != 3) return 0;
  DrawFill(red, green, blue);
  VeskRefreshWindow();
  int32_t width = 0, height = 0;
  VeskGetWindowSize(&width, &height);
  *return_value = width;
  snprintf(return_text, VESK_RETURN_TEXT_SIZE, "filled");
  return 1;
}
