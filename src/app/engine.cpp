#include "kernel/engine.h"

#include "plugin/layers.h"
#include "text/text_layer.h"
#include "ui/buttons.h"

Engine::Engine(Platform& platform) : platform(platform) {
  graphics.layers.textWindow = TextWindowLayerFunctions();
  graphics.layers.plugins = PluginLayers{DrawPluginLayer};
  graphics.layers.buttonHighlight = ButtonHighlightLayer{DrawButtonHighlight};
}
