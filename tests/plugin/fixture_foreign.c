/* A one-shot plug-in that was not built against this engine's header: with STAMP it carries
 * another ABI version, without it no stamp at all. The engine must not call it. */
#include <stdint.h>

#ifdef STAMP
__attribute__((visibility("default"))) const int32_t VeskPluginAbiVersion = STAMP;
#endif

int32_t VeskPlugInMain(void* instance, void* window, const char* argument, int32_t* value,
                       char* text) {
  (void)instance, (void)window, (void)argument, (void)text;
  *value = 666;
  return 0;
}
