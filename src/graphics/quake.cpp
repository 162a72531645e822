#include "graphics/quake.h"

#include <algorithm>

#include "graphics/blend.h"
#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"

namespace {

// A shift of a whole side or more leaves nothing of the picture on the screen: larger ones
// are that.
int ScreenShift(int side, int64_t shift) {
  return static_cast<int>(std::clamp<int64_t>(shift, -side, side));
}

// Shows the display Surface shifted by (dx, dy); what the shift uncovers is black.
void ShowShifted(Engine& engine, int dx, int dy) {
  GraphicsState& graphics = engine.graphics;
  const int w = engine.screen.width, h = engine.screen.height;
  Surface& frame = graphics.run.scratch;
  FillSurface(frame, 0);
  const ScreenRect from =
      ClipToSurface({-dx, -dy, w - 1 - dx, h - 1 - dy}, w, h);  // the part still on the screen
  MoveRect(graphics.run.display, from, frame, from.left + dx, from.top + dy);
  engine.platform.Present(frame);
}

// Each shift held for `stepMs` from its start.
void ShowShiftedFor(Engine& engine, int dx, int dy, int64_t stepMs) {
  const uint32_t start = FrameStart(engine);
  ShowShifted(engine, dx, dy);
  EndFrame(engine, start, stepMs);
}

// A swing of n cycles along one axis: each cycle runs 0, s, 2s … amplitude, back through 0 to
// −amplitude and back towards 0 in 16 positions; every cycle is smaller than the one before.
void Swing(Engine& engine, int n, int ms, int amplitudePerCycle, bool vertical) {
  if (n <= 0) return;
  const int64_t stepMs = ms / (int64_t{16} * n);
  const int side = vertical ? engine.screen.height : engine.screen.width;
  // Frames held for no time are seen only where they differ. The first cycles of a huge swing
  // shift every frame past the screen's side and so look alike: only the last of those is shown.
  int first = 0;
  if (stepMs == 0 && amplitudePerCycle > 0) {
    const int64_t withinSide = int64_t{side} * 4 / amplitudePerCycle;
    first = static_cast<int>(std::max<int64_t>(0, n - withinSide - 1));
  }
  for (int cycle = first; cycle < n; ++cycle) {
    const int64_t stride = (int64_t{n} - cycle) * amplitudePerCycle / 4;
    for (int k = 0; k < 16; ++k) {
      // Positions in strides: 0 1 2 3 4 3 2 1 0 -1 -2 -3 -4 -3 -2 -1.
      const int phase = k % 8;
      const int magnitude = phase <= 4 ? phase : 8 - phase;
      const int offset = ScreenShift(side, (k < 8 ? magnitude : -magnitude) * stride);
      ShowShiftedFor(engine, vertical ? 0 : offset, vertical ? offset : 0, stepMs);
    }
  }
  engine.platform.Present(engine.graphics.run.display);
}

uint8_t Brighten(uint8_t value, int amount) {
  return static_cast<uint8_t>(std::min(255, value + amount));
}

// Stretches the centre area of `from` over the whole of `to` (both screen-sized), nearest pixel.
void StretchCentre(const Surface& from, Surface& to, const ScreenRect& area) {
  const int w = to.width, h = to.height;
  for (int y = 0; y < h; ++y) {
    const uint8_t* source = from.Row(std::clamp(area.top + y * area.Height() / h, 0, h - 1));
    uint8_t* out = to.Row(y);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(area.left + x * area.Width() / w, 0, w - 1);
      out[3 * x] = source[3 * sx];
      out[3 * x + 1] = source[3 * sx + 1];
      out[3 * x + 2] = source[3 * sx + 2];
    }
  }
}

}  // namespace

void Quake(Engine& engine, int n, int ms) {
  for (int step = 0; step < ms / 100; ++step) {
    const int dx =
        ScreenShift(engine.screen.width, int64_t{n} * (engine.platform.NextRandom() % 7 - 3));
    const int dy =
        ScreenShift(engine.screen.height, int64_t{n} * (engine.platform.NextRandom() % 7 - 3));
    ShowShiftedFor(engine, dx, dy, 100);
  }
  engine.platform.Present(engine.graphics.run.display);
}

void QuakeX(Engine& engine, int n, int ms) {
  Swing(engine, n, ms, 16, false);
}

void QuakeY(Engine& engine, int n, int ms) {
  Swing(engine, n, ms, 12, true);
}

void FlushOut(Engine& engine, int ms) {
  GraphicsState& graphics = engine.graphics;
  const int w = engine.screen.width, h = engine.screen.height;
  Surface& zoom = graphics.run.scratch;
  Surface& scene = graphics.run.scene;
  const uint8_t* keep = kMulTable.values[255 - 64].data();
  const uint8_t* add = kMulTable.values[64].data();
  for (int i = 4; i <= 31; ++i) {
    const uint32_t start = FrameStart(engine);
    const int left = w / 2 - 3 * w / (2 * i), top = h / 2 - 3 * h / (2 * i);
    const ScreenRect centre{left, top, left + 3 * w / i - 1, top + 3 * h / i - 1};
    StretchCentre(graphics.run.display, zoom, centre);
    // The zoom, brightened by 8 × i, is laid over the scene at a quarter strength, so the scene
    // accumulates the brightening picture frame by frame.
    for (size_t b = 0; b < zoom.pixels.size(); ++b) {
      const uint8_t bright = Brighten(zoom.pixels[b], 8 * i);
      scene.pixels[b] = static_cast<uint8_t>(add[bright] + keep[scene.pixels[b]]);
    }
    engine.platform.Present(scene);
    EndFrame(engine, start, ms / 27);
  }
  FillSurface(graphics.run.display, 0xffffff);
  FillSurface(scene, 0xffffff);
  SpriteTables& tables = engine.graphics.run.sprites;
  FillSurface(tables.background.surface, 0xffffff);
  PixelsChanged(tables.background);
  tables.background.specText.clear();
  engine.platform.Present(scene);
}
