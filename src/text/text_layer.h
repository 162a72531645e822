// The text window as a layer of the composed scene: the functions the compositor and the
// graphics commands reach it through.
#pragma once

#include "graphics/scene_layers.h"

// The text window's functions for the compositor.
TextWindowLayer TextWindowLayerFunctions();
