/* A one-shot plug-in that was not built against this engine's header: with STAMP it carries
 * another ABI version, without it no stamp at all. The engine must not call it; with MARKER it
 * must not even load it: loading runs the constructor, which leaves "constructor-ran.txt" in the
 * working directory. */
#include <stdint.h>
#include <stdio.h>

#ifdef MARKER
__attribute__((constructor)) static void LeaveMarker(void) {
  FILE* marker = fopen("constructor-ran.txt", "w");
  if (marker) fclose(marker);
}
#endif

#ifdef STAMP
__attribute__((visibility("default"))) const int32_t VeskPluginAbiVersion = STAMP;
#endif

int32_t VeskPlugInMain(void* instance, void* window, const char* argument, int32_t* value,
                       char* text) {
  (void)instance, (void)window, (void)argument, (void)text;
  *value = 666;
  return 0;
}
