// Blinds (2-5) and curtains (6-9): the new picture is copied onto the old one column by column
// (or row by row) in a fixed pattern.
#include <cstdint>

#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

// The transition works on rows rather than columns.
bool WorksOnRows(EffectType type) {
  using enum EffectType;
  return type == BlindsTopToBottom || type == BlindsBottomToTop || type == CurtainTopToBottom ||
         type == CurtainBottomToTop;
}

// Copies column (or row) `index` of the run's rectangle from the scene into the frame picture;
// indexes outside the rectangle copy nothing.
void CopyLine(const EffectRun& run, bool rows, int index, Surface& frame) {
  const ScreenRect& r = run.rect;
  if (rows ? index < r.top || index > r.bottom : index < r.left || index > r.right) return;
  const ScreenRect line =
      rows ? ScreenRect{r.left, index, r.right, index} : ScreenRect{index, r.top, index, r.bottom};
  CopyRect(run.engine.graphics.run.scene, frame, line);
}

// The frame picture starts as what the window shows.
Surface& StartFrames(Engine& engine) {
  engine.graphics.run.scratch.pixels = engine.graphics.run.display.pixels;
  return engine.graphics.run.scratch;
}

}  // namespace

void RunBlinds(const EffectRun& run) {
  Engine& engine = run.engine;
  const bool rows = WorksOnRows(run.type);
  const bool backwards =
      run.type == EffectType::BlindsRightToLeft || run.type == EffectType::BlindsBottomToTop;
  const int first = rows ? run.rect.top : run.rect.left;
  const int last = rows ? run.rect.bottom : run.rect.right;
  Surface& frame = StartFrames(engine);
  for (int step = 0; step < 16; ++step) {
    const uint32_t start = FrameStart(engine);
    const int s = backwards ? 15 - step : step;
    for (int index = first + s; index <= last; index += 16) CopyLine(run, rows, index, frame);
    engine.platform.Present(frame);
    EndFrame(engine, start, run.duration / 16);
  }
}

void RunCurtain(const EffectRun& run) {
  Engine& engine = run.engine;
  const bool rows = WorksOnRows(run.type);
  const bool backwards =
      run.type == EffectType::CurtainRightToLeft || run.type == EffectType::CurtainBottomToTop;
  const int64_t w = engine.screen.width, h = engine.screen.height;
  // The curtain travels past the far edge until the last 24-pixel band is fully open.
  const int limit = static_cast<int>(rows ? h * 1010 / 480 - 1 : w * 1170 / 640 - 1);
  const int64_t frameMs = rows ? run.duration * h / 20160 : run.duration * w / 30720;
  Surface& frame = StartFrames(engine);
  for (int position = backwards ? limit : 0; backwards ? position >= 0 : position <= limit;
       position += backwards ? -24 : 24) {
    const uint32_t start = FrameStart(engine);
    // One more line opens in every band; each band lags its neighbour by one frame.
    for (int k = 0; k < 24; ++k) CopyLine(run, rows, position - 23 * k, frame);
    engine.platform.Present(frame);
    EndFrame(engine, start, frameMs);
  }
}
