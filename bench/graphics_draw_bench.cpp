// Off-screen drawing at 800 x 600 against memcpy of one frame: drawsp3 of a full-screen sprite
// turned by 30 degrees, and drawtext of a text window holding a 20-character line.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "text/glyph.h"
#include "text/text_state.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct DrawScreen {
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
  DrawScreen() {
    engine->screen = {kWidth, kHeight};
    CreateScreenSurfaces(*engine);
  }
};

void BM_MemcpyFrame(benchmark::State& state) {
  const size_t frame = static_cast<size_t>(kWidth) * kHeight * 3;
  std::vector<uint8_t> from(frame, 7), to(frame);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), frame);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

// A full-screen sprite with varying bytes: a copy, or the colour beside a mask.
SpriteSlot FullScreenSprite(TransparencyMode mode) {
  SpriteSlot sprite;
  const int cells = mode == TransparencyMode::AlphaMask ? 2 : 1;
  sprite.surface = MakeSurface(cells * kWidth, kHeight);
  for (size_t i = 0; i < sprite.surface.pixels.size(); ++i)
    sprite.surface.pixels[i] = static_cast<uint8_t>(i * 7);
  sprite.transparencyMode = mode;
  sprite.alpha = 255;
  return sprite;
}

// What drawsp3 does for a full-screen sprite: the kernel through the matrix of a 30-degree turn,
// onto the display Surface lent to a destination slot.
void Drawsp3(benchmark::State& state, TransparencyMode mode) {
  DrawScreen screen;
  const SpriteSlot sprite = FullScreenSprite(mode);
  Surface& display = screen.engine->graphics.run.display;
  for (auto _ : state) {
    SpriteSlot target;
    target.surface = std::move(display);
    BlitSlotMatrix(sprite, target, kWidth / 2, kHeight / 2, 866, 500, -500, 866);
    display = std::move(target.surface);
    benchmark::DoNotOptimize(display.pixels.data());
  }
}

void BM_Drawsp3FullScreen(benchmark::State& state) {
  Drawsp3(state, TransparencyMode::Copy);
}
BENCHMARK(BM_Drawsp3FullScreen)->Unit(benchmark::kMillisecond);

void BM_Drawsp3FullScreenAlphaMask(benchmark::State& state) {
  Drawsp3(state, TransparencyMode::AlphaMask);
}
BENCHMARK(BM_Drawsp3FullScreenAlphaMask)->Unit(benchmark::kMillisecond);

// drawtext: the window background (colour-multiplied) and a typed 20-character line of 26-pixel
// characters laid over the display.
void BM_DrawtextTwentyCharacters(benchmark::State& state) {
  DrawScreen screen;
  Engine& engine = *screen.engine;
  TextWindow& window = engine.text.window;
  window.x1 = 0;
  window.y1 = 400;
  window.x2 = kWidth - 1;
  window.y2 = kHeight - 1;
  window.drawn = window.shown = true;
  const char* kLine = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8";  // five kana
  for (int i = 0; i < 20; ++i) {
    GlyphDraw draw;
    draw.x = 20 + 26 * i;
    draw.y = 420;
    draw.cellWidth = draw.cellHeight = 26;
    draw.font = GlyphFont(kDefaultFaceName, 26, 26, false, false, false);
    draw.shadow = GlyphShadow::RightPixel;
    DrawGlyph(engine, std::string_view(kLine + 2 * (i % 5), 2), draw);
  }
  const ScreenRect whole = {0, 0, kWidth - 1, kHeight - 1};
  for (auto _ : state) {
    engine.graphics.process.layers.textWindow.draw(engine, engine.graphics.run.display, whole);
    benchmark::DoNotOptimize(engine.graphics.run.display.pixels.data());
  }
}
BENCHMARK(BM_DrawtextTwentyCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
