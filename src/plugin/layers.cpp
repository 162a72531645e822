#include "plugin/layers.h"

// The layer slot's `Draw` entry will be called here with the scene's pixels and the clip.
void DrawPluginLayer(Engine&, int, Surface&, const ScreenRect&) {}

// The layer slot's `Timer` entry will be called here when its interval has passed.
bool UpdatePluginLayer(Engine&, int, uint32_t) {
  return false;
}
