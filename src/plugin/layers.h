// Layer plug-ins: a sprite whose spec is "*n" is drawn by layer plug-in n, whose timer runs on
// the window timer. `setlayer` fills the slots in the *define block.
#pragma once

#include "platform/screen_rect.h"
#include "platform/surface.h"

struct Engine;

// Lets layer plug-in `layer` draw into the scene inside `clip`.
void DrawPluginLayer(Engine& engine, int layer, Surface& scene, const ScreenRect& clip);
// The timer pass over the layers shown by visible sprites: each layer whose interval has passed
// gets its Timer call; when one asks for it, the whole screen is recomposed and presented.
// Nothing ticks while a plug-in call is in progress.
void PluginTimerTick(Engine& engine);
// Whether a shown layer has a timer for the ticks to run.
bool PluginTimerHasWork(const Engine& engine);

// The end of the *define block: Initialize of every attached layer, in slot order.
void InitializeLayers(Engine& engine);
// Before the program ends: Finalize of every attached layer, in slot order, once.
void FinalizeLayers(Engine& engine);
