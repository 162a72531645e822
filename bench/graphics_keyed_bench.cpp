// A frame of colour-keyed sprites against pixman: an 800 x 600 colour background and 500
// sprites of 64 x 64 whose key colour surrounds a disc, drawn at scattered places; pixman
// fills the same background and composites the same sprites (transparent outside the disc)
// with OVER. And the background fill alone against memset of the same bytes.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <vector>

#include "graphics/blend.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kSpriteSize = 64, kSpriteCount = 500;
// Both are 0xRRGGBB. The key has odd red and blue bytes, which the sprite colours below cannot
// have.
constexpr uint32_t kBackground = 0x204060, kKey = 0xff00ff;

// Measures from pixel centres in doubled coordinates, so the arithmetic stays in integers: x 0 to
// 63 becomes -63 to 63. Pixel (0, 31) gives 3969 + 1 < 4096 and is inside; the corner gives 7938
// and is outside.
bool InsideDisc(int x, int y) {
  const int dx = 2 * x + 1 - kSpriteSize, dy = 2 * y + 1 - kSpriteSize;
  return dx * dx + dy * dy < kSpriteSize * kSpriteSize;
}

// The three vectors run in parallel: index n is the same sprite in each, with its top-left place
// on the screen.
struct KeyedScene {
  std::vector<SpriteSlot> sprites;  // mode TopLeftKey: the corner holds the key colour
  std::vector<std::vector<uint32_t>> premultiplied;  // the same sprites as pixman a8r8g8b8
  std::vector<std::pair<int, int>> places;
};

KeyedScene MakeKeyedScene() {
  KeyedScene scene;
  // The fixed seed gives both sprite benchmarks the same pictures at the same places.
  std::mt19937 random(11);
  for (int n = 0; n < kSpriteCount; ++n) {
    SpriteSlot slot;
    slot.surface = MakeSurface(kSpriteSize, kSpriteSize);
    slot.transparencyMode = TransparencyMode::TopLeftKey;
    std::vector<uint32_t> argb(kSpriteSize * kSpriteSize, 0);
    for (int y = 0; y < kSpriteSize; ++y) {
      uint8_t* row = slot.surface.Row(y);
      for (int x = 0; x < kSpriteSize; ++x) {
        // The mask clears the lowest bit of each byte, so a random colour inside the disc can
        // never equal the key and turn transparent.
        const uint32_t rgb = InsideDisc(x, y) ? random() & 0xfefefe : kKey;
        // Bytes go in blue, green, red order: 0x204060 would be stored as 60 40 20.
        row[3 * x] = static_cast<uint8_t>(rgb);
        row[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(rgb >> 16);
        // With alpha 255 the premultiplied colour equals the plain one; key pixels keep the
        // initial 0, fully transparent.
        if (rgb != kKey) argb[y * kSpriteSize + x] = 0xff000000 | rgb;
      }
    }
    scene.sprites.push_back(std::move(slot));
    scene.premultiplied.push_back(std::move(argb));
    // The remainders keep each sprite wholly on screen: x is at most 735, and 735 + 64 = 799.
    scene.places.emplace_back(static_cast<int>(random() % (kWidth - kSpriteSize)),
                              static_cast<int>(random() % (kHeight - kSpriteSize)));
  }
  return scene;
}

void FillScreen(benchmark::State& state) {
  Surface screen = MakeSurface(kWidth, kHeight);
  for (auto _ : state) {
    FillSurface(screen, kBackground);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * screen.pixels.size()));
}
BENCHMARK(FillScreen)->Unit(benchmark::kMicrosecond);

void MemsetScreen(benchmark::State& state) {
  Surface screen = MakeSurface(kWidth, kHeight);
  for (auto _ : state) {
    std::memset(screen.pixels.data(), 0x40, screen.pixels.size());
    benchmark::DoNotOptimize(screen.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * screen.pixels.size()));
}
BENCHMARK(MemsetScreen)->Unit(benchmark::kMicrosecond);

void KeyedSprites500(benchmark::State& state) {
  KeyedScene scene = MakeKeyedScene();
  Surface screen = MakeSurface(kWidth, kHeight);
  for (auto _ : state) {
    // Repainting each time starts every frame from the same pixels and matches the fill in the
    // pixman loop.
    FillSurface(screen, kBackground);
    for (int n = 0; n < kSpriteCount; ++n)
      BlitSlot(scene.sprites[n], screen, std::nullopt, scene.places[n].first,
               scene.places[n].second, kWidth, kHeight);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
}
BENCHMARK(KeyedSprites500)->Unit(benchmark::kMicrosecond);

void PixmanKeyedSprites500(benchmark::State& state) {
  KeyedScene scene = MakeKeyedScene();
  std::vector<uint32_t> screen(kWidth * kHeight);
  pixman_image_t* target =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, screen.data(), kWidth * 4);
  std::vector<pixman_image_t*> sources;
  // Iterates by reference because pixman uses the given pixels in place; a loop copy would be gone
  // before the first composite.
  for (std::vector<uint32_t>& argb : scene.premultiplied)
    sources.push_back(pixman_image_create_bits(PIXMAN_a8r8g8b8, kSpriteSize, kSpriteSize,
                                               argb.data(), kSpriteSize * 4));
  // pixman takes 16-bit channels, so each byte of kBackground is doubled: 0x20 becomes 0x2020.
  const pixman_color_t background = {0x2020, 0x4040, 0x6060, 0xffff};
  pixman_image_t* fill = pixman_image_create_solid_fill(&background);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, fill, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth,
                             kHeight);
    // OVER leaves the target where alpha is 0 and replaces it where alpha is 255, the same result
    // as keying.
    for (int n = 0; n < kSpriteCount; ++n)
      pixman_image_composite32(PIXMAN_OP_OVER, sources[n], nullptr, target, 0, 0, 0, 0,
                               scene.places[n].first, scene.places[n].second, kSpriteSize,
                               kSpriteSize);
    benchmark::DoNotOptimize(screen.data());
  }
  // Releases the one reference each create call returned; the pixel vectors are freed afterwards,
  // when the function returns.
  for (pixman_image_t* source : sources) pixman_image_unref(source);
  pixman_image_unref(fill);
  pixman_image_unref(target);
}
BENCHMARK(PixmanKeyedSprites500)->Unit(benchmark::kMicrosecond);

}  // namespace
