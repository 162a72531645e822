// Scrolls (11-14): the window's picture slides by one strip per step and the new picture enters
// strip by strip from the opposite edge. These always work on the whole screen.
#include <cstdint>

#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

struct ScrollKind {
  int type;
  bool vertical;
  bool forwards;    // towards larger x (right) or larger y (down)
  int strip;        // pixels per step
  int64_t divisor;  // step time = duration * screen extent / divisor
};

constexpr ScrollKind kScrolls[] = {
    {11, false, true, 8, 51200},
    {12, false, false, 8, 51200},
    {13, true, true, 6, 38400},
    {14, true, false, 6, 38400},
};

}  // namespace

void RunScroll(const EffectRun& run) {
  Engine& engine = run.engine;
  const ScrollKind& kind =
      kScrolls[static_cast<int>(run.type) - static_cast<int>(EffectType::ScrollRight)];
  const int w = engine.screen.width, h = engine.screen.height;
  const int extent = kind.vertical ? h : w;
  const int strip = kind.strip;
  const int64_t stepMs = run.duration * extent / kind.divisor;
  Surface& frame = engine.graphics.run.scratch;
  frame.pixels = engine.graphics.run.display.pixels;
  const auto area = [&](int from, int to) {  // a band of the screen across the scroll direction
    return kind.vertical ? ScreenRect{0, from, w - 1, to} : ScreenRect{from, 0, to, h - 1};
  };
  for (int step = 0; step < extent / strip; ++step) {
    const uint32_t start = FrameStart(engine);
    // Slide what the window shows by one strip, then draw the entering strip of the scene at the
    // edge the picture slid away from.
    const int sceneAt = kind.forwards ? extent - strip * (step + 1) : strip * step;
    const int enterAt = kind.forwards ? 0 : extent - strip;
    const int kept = extent - strip;
    const ScreenRect moved = kind.forwards ? area(0, kept - 1) : area(strip, extent - 1);
    const int to = kind.forwards ? strip : 0;
    MoveRect(frame, moved, frame, kind.vertical ? 0 : to, kind.vertical ? to : 0);
    const ScreenRect entering = area(sceneAt, sceneAt + strip - 1);
    MoveRect(engine.graphics.run.scene, entering, frame, kind.vertical ? 0 : enterAt,
             kind.vertical ? enterAt : 0);
    engine.platform.Present(frame);
    EndFrame(engine, start, stepMs);
  }
}
