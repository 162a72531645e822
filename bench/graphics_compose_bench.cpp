// Composition and cross-fade cost at 800 x 600: a background under 10 full-screen alpha-masked
// sprites (masks varying everywhere, or figures with transparent surroundings) and 50 small
// keyed sprites, against memcpy of the same bytes; a scene as games show it (three standing
// figures, a translucent message window, a row of buttons) against memcpy of its bytes; one
// cross-fade frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/compose.h"
#include "graphics/effect.h"
#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kAlphaSprites = 10, kSmallSprites = 50, kSmallSize = 64;

// A surface with a repeating gradient, so no two neighbouring bytes are equal.
Surface Gradient(int width, int height, int seed) {
  Surface surface = MakeSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 3 * width; ++x) surface.Row(y)[x] = static_cast<uint8_t>(x + y * seed);
  return surface;
}

// A full-screen alpha-mask picture: colour on the left half, a varying mask on the right.
SpriteSlot AlphaSprite(int seed) {
  SpriteSlot slot;
  slot.surface = Gradient(2 * kWidth, kHeight, seed);
  slot.transparencyMode = TransparencyMode::AlphaMask;
  return slot;
}

SpriteSlot SmallSprite(int seed) {
  SpriteSlot slot;
  slot.surface = Gradient(kSmallSize, kSmallSize, seed);
  slot.transparencyMode = TransparencyMode::TopLeftKey;
  return slot;
}

// An 800 x 600 screen over a background; Show puts a picture in a sprite.
struct SceneScreen {
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
  SceneScreen() {
    engine->screen = {kWidth, kHeight};
    CreateScreenSurfaces(*engine);
    engine->graphics.run.sprites.background.surface = Gradient(kWidth, kHeight, 1);
  }
  void Show(int n, SpriteSlot slot, int x, int y) {
    Sprite& sprite = engine->graphics.run.sprites.sprites[n];
    sprite.spec = "sprite";
    sprite.visible = 1;
    sprite.x = x;
    sprite.y = y;
    sprite.slot = std::move(slot);
  }
};

// The full scene: ten full-screen alpha sprites and fifty small keyed ones.
struct BenchScreen : SceneScreen {
  BenchScreen() {
    for (int i = 0; i < kAlphaSprites; ++i) Show(100 + i, AlphaSprite(i + 2), 0, 0);
    for (int i = 0; i < kSmallSprites; ++i)
      Show(i, SmallSprite(i + 20), (i * 97) % (kWidth - kSmallSize),
           (i * 53) % (kHeight - kSmallSize));
  }
};

void ComposeEachIteration(benchmark::State& state, Engine& engine) {
  for (auto _ : state) {
    Compose(engine, nullptr);
    benchmark::DoNotOptimize(engine.graphics.run.scene.pixels.data());
  }
}

void BM_ComposeFullScene(benchmark::State& state) {
  BenchScreen screen;
  ComposeEachIteration(state, *screen.engine);
}
BENCHMARK(BM_ComposeFullScene)->Unit(benchmark::kMillisecond);

// Masks as standing pictures have them: a figure (opaque) in a box of its own, a soft edge of
// 16 pixels around it, and transparency everywhere else.
void ShapeMask(SpriteSlot& slot, int seed) {
  const int left = 40 * seed, right = left + 300, top = 60, bottom = 560;
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* mask = slot.surface.Row(y) + 3 * kWidth;
    for (int x = 0; x < kWidth; ++x) {
      const int outside = std::max({left - x, x - right, top - y, y - bottom, 0});
      const uint8_t m = static_cast<uint8_t>(std::min(outside * 16, 255));
      mask[3 * x] = mask[3 * x + 1] = mask[3 * x + 2] = m;
    }
  }
}

void BM_ComposeFullSceneFigureMasks(benchmark::State& state) {
  BenchScreen screen;
  for (int i = 0; i < kAlphaSprites; ++i)
    ShapeMask(screen.engine->graphics.run.sprites.sprites[100 + i].slot, i);
  ComposeEachIteration(state, *screen.engine);
}
BENCHMARK(BM_ComposeFullSceneFigureMasks)->Unit(benchmark::kMillisecond);

// A scene as a game shows it: the background, three figures of 400 x 600 (opaque bodies with soft
// edges in transparent boxes), a translucent message window of 800 x 150 and twelve 64 x 64
// keyed buttons.
constexpr int kFigures = 3, kFigureWidth = 400, kWindowHeight = 150, kButtons = 12;

SpriteSlot FigureSprite(int seed) {
  SpriteSlot slot;
  slot.surface = Gradient(2 * kFigureWidth, kHeight, seed);
  slot.transparencyMode = TransparencyMode::AlphaMask;
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* mask = slot.surface.Row(y) + 3 * kFigureWidth;
    for (int x = 0; x < kFigureWidth; ++x) {
      // An ellipse-ish body: wider at the shoulders than at the head.
      const int halfWidth = y < 150 ? 70 : 150;
      const int outside = std::max({std::abs(x - kFigureWidth / 2) - halfWidth, 40 - y, 0});
      const uint8_t m = static_cast<uint8_t>(std::min(outside * 24, 255));
      mask[3 * x] = mask[3 * x + 1] = mask[3 * x + 2] = m;
    }
  }
  return slot;
}

SpriteSlot WindowSprite() {
  SpriteSlot slot;
  slot.surface = Gradient(2 * kWidth, kWindowHeight, 5);
  slot.transparencyMode = TransparencyMode::AlphaMask;
  for (int y = 0; y < kWindowHeight; ++y)
    std::fill_n(slot.surface.Row(y) + 3 * kWidth, 3 * kWidth, 96);
  return slot;
}

void BM_ComposeTypicalScene(benchmark::State& state) {
  SceneScreen screen;
  for (int i = 0; i < kFigures; ++i) screen.Show(100 + i, FigureSprite(i + 2), i * 200, 0);
  screen.Show(50, WindowSprite(), 0, kHeight - kWindowHeight);
  for (int i = 0; i < kButtons; ++i)
    screen.Show(i, SmallSprite(i + 20), 16 + i * kSmallSize, kHeight - kWindowHeight - kSmallSize);
  ComposeEachIteration(state, *screen.engine);
}
BENCHMARK(BM_ComposeTypicalScene)->Unit(benchmark::kMillisecond);

// The bytes the typical scene covers: the background, each figure's and the window's rectangle,
// then the buttons.
void BM_MemcpyTypicalSceneBytes(benchmark::State& state) {
  const size_t frame = static_cast<size_t>(kWidth) * kHeight * 3;
  const size_t figure = static_cast<size_t>(kFigureWidth) * kHeight * 3;
  const size_t window = static_cast<size_t>(kWidth) * kWindowHeight * 3;
  const size_t small = static_cast<size_t>(kSmallSize) * kSmallSize * 3;
  std::vector<uint8_t> from(frame), to(frame);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), frame);
    for (int i = 0; i < kFigures; ++i) std::memcpy(to.data() + i * small, from.data(), figure);
    std::memcpy(to.data(), from.data(), window);
    for (int i = 0; i < kButtons; ++i) std::memcpy(to.data() + i * small, from.data(), small);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_MemcpyTypicalSceneBytes)->Unit(benchmark::kMillisecond);

// The bytes the full scene writes: the background and ten full-screen layers, then the small
// sprites.
void BM_MemcpySameBytes(benchmark::State& state) {
  const size_t frame = static_cast<size_t>(kWidth) * kHeight * 3;
  const size_t small = static_cast<size_t>(kSmallSize) * kSmallSize * 3;
  std::vector<uint8_t> from(frame), to(frame);
  for (auto _ : state) {
    for (int i = 0; i < 1 + kAlphaSprites; ++i) std::memcpy(to.data(), from.data(), frame);
    for (int i = 0; i < kSmallSprites; ++i) std::memcpy(to.data() + i * small, from.data(), small);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

// A cross-fade of 512 ms advances one level per 2 ms frame: exactly 255 frames, each mixing
// half the bytes of the screen and presenting the result.
void BM_CrossFadeFrame(benchmark::State& state) {
  BenchScreen screen;
  screen.platform.DrawEveryFrame(true);
  Compose(*screen.engine, nullptr);
  for (auto _ : state) {
    FillSurface(screen.engine->graphics.run.display, 0x336699);
    RunEffect(*screen.engine, EffectType::CrossFade, 512, "", nullptr);
  }
  state.SetItemsProcessed(255 * state.iterations());  // items = frames
}
BENCHMARK(BM_CrossFadeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
