// Mosaics (16, 17) and the hold (90). Mosaic blocks are laid from the bottom-left corner of the
// screen; each takes the colour of its bottom-left pixel.
#include <algorithm>
#include <cstring>

#include "graphics/dirty.h"
#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

// Fills `to` with blocks of `size` pixels coloured from `from` (both screen-sized).
void FillBlocks(const Surface& from, Surface& to, int size) {
  // Stored rows run bottom-up, so stored row 0 is the bottom edge where the blocks start.
  for (int y0 = 0; y0 < from.height; y0 += size) {
    const int y1 = std::min(y0 + size, from.height);
    uint8_t* first = to.pixels.data() + static_cast<size_t>(y0) * to.stride;
    const uint8_t* source = from.pixels.data() + static_cast<size_t>(y0) * from.stride;
    for (int x0 = 0; x0 < from.width; x0 += size) {
      const int x1 = std::min(x0 + size, from.width);
      for (int x = x0; x < x1; ++x) std::memcpy(first + 3 * x, source + 3 * x0, 3);
    }
    for (int y = y0 + 1; y < y1; ++y)
      std::memcpy(to.pixels.data() + static_cast<size_t>(y) * to.stride, first, 3 * to.width);
  }
}

struct MosaicPlan {
  int largest;  // block size of the coarsest frame
  int64_t frameMs;
};

MosaicPlan PlanMosaic(const EffectRun& run) {
  const bool narrow = run.engine.screen.width < 640;
  const int64_t l = run.duration / 10;
  return {narrow ? 80 : 160, narrow ? 2 * l : l};
}

// One frame of blocks of `size` from `from` into `frame`, drawn to the window.
void ShowBlocks(Engine& engine, const Surface& from, Surface& frame, int size, int64_t frameMs) {
  const uint32_t start = FrameStart(engine);
  FillBlocks(from, frame, size);
  engine.platform.Present(frame);
  EndFrame(engine, start, frameMs);
}

}  // namespace

void RunMosaicOut(const EffectRun& run) {
  Engine& engine = run.engine;
  const MosaicPlan plan = PlanMosaic(run);
  GraphicsState& graphics = engine.graphics;
  graphics.run.scratch.pixels = graphics.run.display.pixels;
  for (int size = 5; size <= plan.largest; size *= 2)
    ShowBlocks(engine, graphics.run.scratch, graphics.run.display, size, plan.frameMs);
  PauseAfterEffect(engine);
  MarkScreenDirty(engine);
}

void RunMosaicIn(const EffectRun& run) {
  Engine& engine = run.engine;
  const MosaicPlan plan = PlanMosaic(run);
  // The blocks cover the whole screen and are drawn into the display Surface, which shows
  // every frame; only the effect's rectangle is finished from the scene, so the old picture,
  // kept in the scratch Surface, comes back outside it.
  GraphicsState& graphics = engine.graphics;
  graphics.run.scratch.pixels = graphics.run.display.pixels;
  for (int size = plan.largest; size >= 5; size /= 2)
    ShowBlocks(engine, graphics.run.scene, graphics.run.display, size, plan.frameMs);
  graphics.run.display.pixels = graphics.run.scratch.pixels;
}

void RunHold(const EffectRun& run) {
  Engine& engine = run.engine;
  for (int i = 0; i < 10; ++i) {
    const uint32_t start = FrameStart(engine);
    engine.platform.Present(engine.graphics.run.display);
    EndFrame(engine, start, run.duration / 10);
  }
  PauseAfterEffect(engine);
  MarkScreenDirty(engine);
}
