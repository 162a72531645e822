// Composition and cross-fade cost at 800 x 600: a background under 10 full-screen alpha-masked
// sprites (masks varying everywhere, or figures with transparent surroundings) and 50 small
// keyed sprites, against memcpy of the same bytes; one cross-fade frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "graphics/compose.h"
#include "graphics/effect.h"
#include "graphics/screen.h"
#include "platform/headless/headless_platform.h"
#include "shell/engine.h"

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

struct BenchScreen {
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
  BenchScreen() {
    engine->screen = {kWidth, kHeight};
    CreateScreenSurfaces(*engine);
    SpriteTables& tables = engine->graphics.sprites;
    tables.background.surface = Gradient(kWidth, kHeight, 1);
    for (int i = 0; i < kAlphaSprites; ++i) {
      Sprite& sprite = tables.sprites[100 + i];
      sprite.spec = "alpha";
      sprite.visible = 1;
      sprite.slot = AlphaSprite(i + 2);
    }
    for (int i = 0; i < kSmallSprites; ++i) {
      Sprite& sprite = tables.sprites[i];
      sprite.spec = "small";
      sprite.visible = 1;
      sprite.x = (i * 97) % (kWidth - kSmallSize);
      sprite.y = (i * 53) % (kHeight - kSmallSize);
      sprite.slot = SmallSprite(i + 20);
    }
  }
};

void BM_ComposeFullScene(benchmark::State& state) {
  BenchScreen screen;
  for (auto _ : state) {
    Compose(*screen.engine, nullptr);
    benchmark::DoNotOptimize(screen.engine->graphics.scene.pixels.data());
  }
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
    ShapeMask(screen.engine->graphics.sprites.sprites[100 + i].slot, i);
  for (auto _ : state) {
    Compose(*screen.engine, nullptr);
    benchmark::DoNotOptimize(screen.engine->graphics.scene.pixels.data());
  }
}
BENCHMARK(BM_ComposeFullSceneFigureMasks)->Unit(benchmark::kMillisecond);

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
    FillSurface(screen.engine->graphics.display, 0x336699);
    RunEffect(*screen.engine, 10, 512, "", nullptr);
  }
  state.SetItemsProcessed(255 * state.iterations());  // items = frames
}
BENCHMARK(BM_CrossFadeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
