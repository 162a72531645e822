/*
 * Draws slots into run.display without touching the scene. Kernel A takes the Surface directly,
 * while the scaled and matrix kernels want a slot as target and go through ThroughDisplaySlot.
 */
#include "graphics/display_drawing.h"

#include <algorithm>
#include <utility>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

// Kernels B and C draw into a slot: the display Surface is lent to one for the drawing.
template <class Draw>
void ThroughDisplaySlot(Engine& engine, Draw draw) {
  // Moving avoids copying the pixels. Until the Surface is moved back, run.display does not hold
  // the picture, so `draw` must work on `target` alone.
  SpriteSlot target;
  target.transparencyMode = TransparencyMode::Copy;
  target.surface = std::move(engine.graphics.run.display);
  draw(target);
  engine.graphics.run.display = std::move(target.surface);
}

}  // namespace

void LimitCellAndAlpha(SpriteSlot& slot, int32_t cell, int32_t alpha) {
  // The inner max keeps the upper limit at 0 for a slot without cells, as std::clamp needs ordered
  // limits. With 4 cells, cell 7 becomes 3.
  slot.currentCell = std::clamp(cell, 0, std::max(slot.cellCount - 1, 0));
  slot.alpha = std::clamp(alpha, 0, 255);
}

void DrawOntoDisplay(Engine& engine, SpriteSlot& slot, int32_t x, int32_t y) {
  BlitSlot(slot, engine.graphics.run.display, std::nullopt, x, y, engine.screen.width,
           engine.screen.height);
}

void DrawScaledOntoDisplay(Engine& engine, const SpriteSlot& slot, int32_t cx, int32_t cy,
                           int32_t xScale, int32_t yScale, int32_t rotation) {
  ThroughDisplaySlot(engine, [&](SpriteSlot& target) {
    BlitSlotScaled(slot, target, cx, cy, xScale, yScale, rotation);
  });
}

void DrawMatrixOntoDisplay(Engine& engine, const SpriteSlot& slot, int32_t cx, int32_t cy,
                           int32_t a, int32_t b, int32_t c, int32_t d) {
  ThroughDisplaySlot(engine,
                     [&](SpriteSlot& target) { BlitSlotMatrix(slot, target, cx, cy, a, b, c, d); });
}
