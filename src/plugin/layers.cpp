// The life of the layer plug-ins: initialised when the *define block ends, drawn by the
// compositor, driven by the window timer and finalised before the program ends.
#include "plugin/layers.h"

#include <cstdlib>
#include <optional>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "plugin/host_call.h"
#include "plugin/plugin_state.h"

namespace {

LayerSlot* LayerOf(Engine& engine, int layer) {
  if (layer < 0 || layer >= kLayerCount) return nullptr;
  return &engine.plugin.game.layers[layer];
}

// The layer of a shown sprite "*n", if it is one.
std::optional<int> ShownLayer(const Sprite& sprite) {
  if (!sprite.visible || !sprite.spec.starts_with('*')) return std::nullopt;
  return std::atoi(sprite.spec.c_str() + 1);
}

// Runs the layer's Timer when its interval has passed; true when it asks for a redraw.
bool TickLayer(Engine& engine, int layer, uint32_t now) {
  LayerSlot* slot = LayerOf(engine, layer);
  if (!slot || slot->interval == 0 || int64_t{now} - slot->lastTick <= slot->interval) return false;
  slot->lastTick = now;
  return slot->timer && CallPlugin(engine, slot->timer) != 0;
}

}  // namespace

void DrawPluginLayer(Engine& engine, int layer, Surface& scene, const ScreenRect& clip) {
  LayerSlot* slot = LayerOf(engine, layer);
  if (!slot || !slot->draw) return;
  const VeskRect rect{clip.left, clip.top, clip.right, clip.bottom};
  CallPlugin(engine, slot->draw, scene.pixels.data(), &rect);
}

void PluginTimerTick(Engine& engine) {
  // A plug-in that pumps messages (VeskDoEvents) owns the screen until it returns.
  if (HostEngine()) return;
  const uint32_t now = engine.platform.Ticks();
  bool redraw = false;
  for (const Sprite& sprite : engine.graphics.run.sprites.sprites)
    if (const auto layer = ShownLayer(sprite)) redraw |= TickLayer(engine, *layer, now);
  if (!redraw) return;
  MarkScreenDirty(engine);
  PresentNow(engine);
}

bool PluginTimerHasWork(const Engine& engine) {
  for (const Sprite& sprite : engine.graphics.run.sprites.sprites) {
    const auto layer = ShownLayer(sprite);
    if (layer && *layer >= 0 && *layer < kLayerCount &&
        engine.plugin.game.layers[*layer].interval != 0)
      return true;
  }
  return false;
}

void InitializeLayers(Engine& engine) {
  for (LayerSlot& slot : engine.plugin.game.layers)
    if (slot.initialize) CallPlugin(engine, slot.initialize, slot.argument.c_str());
}

void FinalizeLayers(Engine& engine) {
  PluginGameState& game = engine.plugin.game;
  if (game.finalized) return;
  game.finalized = true;
  for (LayerSlot& slot : game.layers)
    if (slot.finalize) CallPlugin(engine, slot.finalize);
}
