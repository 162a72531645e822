// The level-driven transitions: cross-fade (10) and the rule-image wipes (15 hard, 18 soft).
// Their level advances by the time each frame took, so a slow frame makes a larger step.
#include <algorithm>
#include <vector>

#include "graphics/blend.h"
#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_slot.h"
#include "kernel/engine.h"

namespace {

// The level step of a frame that took `elapsed` ms when one step is worth `stepMs`; at least 1,
// and a frame too quick for one step is stretched to `stepMs`.
int LevelStep(Engine& engine, uint32_t start, int64_t stepMs) {
  const int64_t steps = ElapsedSince(engine, start) / std::max<int64_t>(stepMs, 1);
  if (steps > 0) return static_cast<int>(std::min<int64_t>(steps, 1 << 20));
  WaitUntil(engine, start, stepMs);
  return 1;
}

// Tiles the rule image over the scratch Surface from the top-left corner; the rule value of a
// pixel is its blue byte. Without a picture every rule value is 0.
void TileRuleImage(Engine& engine, std::string_view image) {
  Surface& rule = engine.graphics.run.scratch;
  FillSurface(rule, 0);
  SpriteSlot slot;
  LoadImageSpec(engine, slot, image);
  if (!HasPicture(slot)) return;
  slot.transparencyMode = TransparencyMode::Copy;
  const int w = VisibleWidth(slot), h = slot.surface.height;
  if (w <= 0 || h <= 0) return;
  const int screenW = engine.screen.width, screenH = engine.screen.height;
  for (int y = 0; y < screenH; y += h)
    for (int x = 0; x < screenW; x += w) BlitSlot(slot, rule, std::nullopt, x, y, screenW, screenH);
}

// Blends the bytes of one parity in the rectangle at `level` into `frame`. Rows are padded to 4
// bytes, so a byte's parity within its row is its parity in the picture.
void BlendCrossFadeBytes(const EffectRun& run, const Surface& old, Surface& frame, int level,
                         int parity) {
  const Surface& scene = run.engine.graphics.run.scene;
  const uint8_t* toNew = kMulTable.values[level].data();
  const uint8_t* toOld = kMulTable.values[255 - level].data();
  const ScreenRect& r = run.rect;
  const int first = 3 * r.left + ((3 * r.left + parity) & 1);
  const int end = 3 * (r.right + 1);
  for (int y = r.top; y <= r.bottom; ++y) {
    const uint8_t* n = scene.Row(y);
    const uint8_t* o = old.Row(y);
    uint8_t* out = frame.Row(y);
    for (int i = first; i < end; i += 2) out[i] = toNew[n[i]] + toOld[o[i]];
  }
}

}  // namespace

// Each frame blends only the bytes of one parity, alternating, so a frame holds the bytes of
// its parity at its level and the others at the level before. Where passing frames are not
// seen, a frame is drawn only when it is the last: its two levels rebuild exactly the picture
// drawing every frame leaves.
void RunCrossFade(const EffectRun& run) {
  Engine& engine = run.engine;
  GraphicsState& graphics = engine.graphics;
  const Surface& old = graphics.run.display;
  Surface& frame = graphics.run.scratch;
  frame.pixels = old.pixels;
  const bool everyFrame = engine.platform.ShowsPassingFrames();
  const int stepMs = run.duration / 256;
  int parity = 1;        // only bytes at offsets of this parity change in a frame
  int undrawnLevel = 0;  // the level of the frame before, when it was left out
  for (int level = 1;;) {
    const uint32_t start = FrameStart(engine);
    if (everyFrame || level == 255) {
      if (undrawnLevel) BlendCrossFadeBytes(run, old, frame, undrawnLevel, parity ^ 1);
      BlendCrossFadeBytes(run, old, frame, level, parity);
      engine.platform.Present(frame);
    } else {
      undrawnLevel = level;
    }
    PumpFrameMessages(engine);
    if (level == 255) break;
    const int64_t q =
        run.duration > 0 ? int64_t{ElapsedSince(engine, start)} * 256 / run.duration : 255;
    int step = static_cast<int>(std::min<int64_t>(q, 255));
    if (step == 0) {
      WaitUntil(engine, start, stepMs);
      step = 1;
    }
    level = std::min(level + step, 255);
    parity ^= 1;
  }
}

namespace {

// Frames from level 1 to `last`, each level worth `stepMs`, a frame advancing by the time it
// took; `draw(level)` draws the display of a frame. The wipes' pictures depend only on the level
// of the frame drawn last (what they mark done only saves work), so where passing frames are not
// seen only the last frame is drawn.
template <typename Draw>
void RunLevelFrames(Engine& engine, int last, int64_t stepMs, Draw draw) {
  const Surface& display = engine.graphics.run.display;
  const bool everyFrame = engine.platform.ShowsPassingFrames();
  for (int level = 1; level <= last;) {
    const uint32_t start = FrameStart(engine);
    if (everyFrame) {
      draw(level);
      engine.platform.Present(display);
    }
    PumpFrameMessages(engine);
    const int next = level + LevelStep(engine, start, stepMs);
    if (!everyFrame && next > last) {
      draw(level);
      engine.platform.Present(display);
    }
    level = next;
  }
}

// One frame of the hard wipe: the pixels whose rule value the threshold has reached show the new
// scene, and their rule value becomes 255 so that they are not copied again.
void DrawRuleWipe(const EffectRun& run, int threshold) {
  GraphicsState& graphics = run.engine.graphics;
  Surface& rule = graphics.run.scratch;
  const ScreenRect& r = run.rect;
  for (int y = r.top; y <= r.bottom; ++y) {
    uint8_t* value = rule.Row(y);
    uint8_t* out = graphics.run.display.Row(y);
    const uint8_t* in = graphics.run.scene.Row(y);
    for (int i = 3 * r.left; i <= 3 * r.right; i += 3) {
      if (threshold < value[i]) continue;
      out[i] = in[i];
      out[i + 1] = in[i + 1];
      out[i + 2] = in[i + 2];
      value[i] = 255;  // done: not copied again
    }
  }
}

// One frame of the soft wipe at `level` from the saved picture `old`: a pixel whose rule value
// the level has passed by more than 254 shows the new scene and is marked done, one it has
// passed by less is the blend of the two, the others keep the old picture. `done` (one byte a
// pixel) skips the pixels already finished.
void DrawSoftRuleWipe(const EffectRun& run, const Surface& old, std::vector<uint8_t>& done,
                      int level) {
  GraphicsState& graphics = run.engine.graphics;
  const Surface& rule = graphics.run.scratch;
  const int width = run.engine.screen.width;
  const ScreenRect& r = run.rect;
  for (int y = r.top; y <= r.bottom; ++y) {
    const uint8_t* value = rule.Row(y);
    const uint8_t* in = graphics.run.scene.Row(y);
    const uint8_t* was = old.Row(y);
    uint8_t* out = graphics.run.display.Row(y);
    uint8_t* rowDone = done.data() + static_cast<size_t>(y) * width;
    for (int x = r.left; x <= r.right; ++x) {
      if (rowDone[x]) continue;
      const int i = 3 * x;
      const int d = level - value[i];
      if (d > 254) {
        out[i] = in[i];
        out[i + 1] = in[i + 1];
        out[i + 2] = in[i + 2];
        rowDone[x] = 1;
      } else if (d > 0) {
        for (int c = 0; c < 3; ++c) out[i + c] = mul(d, in[i + c]) + mul(255 - d, was[i + c]);
      }
    }
  }
}

}  // namespace

void RunRuleWipe(const EffectRun& run) {
  TileRuleImage(run.engine, run.image);
  RunLevelFrames(run.engine, 254, run.duration / 256,
                 [&](int threshold) { DrawRuleWipe(run, threshold); });
}

void RunSoftRuleWipe(const EffectRun& run) {
  Engine& engine = run.engine;
  TileRuleImage(engine, run.image);
  const Surface old = engine.graphics.run.display;
  std::vector<uint8_t> done(static_cast<size_t>(engine.screen.width) * engine.screen.height);
  RunLevelFrames(engine, 511, run.duration / 512,
                 [&](int level) { DrawSoftRuleWipe(run, old, done, level); });
}
