// Layer plug-ins as layers of the composed scene: a sprite whose spec is "*n" is drawn by layer
// plug-in n.
#pragma once

#include <cstdint>

#include "platform/screen_rect.h"
#include "platform/surface.h"

struct Engine;

// Lets layer plug-in `layer` draw into the scene inside `clip`.
void DrawPluginLayer(Engine& engine, int layer, Surface& scene, const ScreenRect& clip);
// Runs the layer's timer when its interval has passed; true when the layer asks for a redraw.
bool UpdatePluginLayer(Engine& engine, int layer, uint32_t now);
