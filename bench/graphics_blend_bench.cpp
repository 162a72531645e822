// The alpha-mask blend kernel against pixman's OVER composite on the same 800 x 600 pixels: a
// full-screen sprite whose mask varies pixel by pixel, over a full-screen destination.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <vector>

#include "graphics/blend.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// One picture in two layouts, so both blenders work on equal pixels.
struct Scene {
  SpriteSlot sprite;  // colour half and mask half, mode AlphaMask
  Surface destination;
  std::vector<uint32_t> premultiplied;  // the same sprite as pixman a8r8g8b8
  std::vector<uint32_t> target;         // the same destination as pixman x8r8g8b8
};

Scene MakeScene() {
  Scene scene;
  std::mt19937 random(7);
  // Twice the screen width: the colour of pixel x is at x, its mask at kWidth + x.
  scene.sprite.surface = MakeSurface(2 * kWidth, kHeight);
  scene.sprite.transparencyMode = TransparencyMode::AlphaMask;
  scene.destination = MakeSurface(kWidth, kHeight);
  scene.premultiplied.resize(kWidth * kHeight);
  scene.target.resize(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* row = scene.sprite.surface.Row(y);
    uint8_t* dst = scene.destination.Row(y);
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t mask = static_cast<uint8_t>(random());
      uint8_t colour[3], under[3];
      for (int c = 0; c < 3; ++c) {
        colour[c] = static_cast<uint8_t>(random());
        under[c] = static_cast<uint8_t>(random());
        row[3 * x + c] = colour[c];
        row[3 * (kWidth + x) + c] = mask;
        dst[3 * x + c] = under[c];
      }
      // The mask counts the other way from alpha: 0 is opaque and 255 transparent, so a mask of 55
      // gives alpha 200.
      const int a = 255 - mask;
      // OVER expects colour already multiplied by alpha. Byte 2 of a surface pixel goes to bits 16
      // to 23 and byte 0 to the lowest. The cast comes before the shift because an alpha of 128 or
      // more would overflow a signed int.
      scene.premultiplied[y * kWidth + x] = static_cast<uint32_t>(a) << 24 |
                                            mul(colour[2], a) << 16 | mul(colour[1], a) << 8 |
                                            mul(colour[0], a);
      // The top byte stays 0, as x8r8g8b8 ignores it.
      scene.target[y * kWidth + x] = under[2] << 16 | under[1] << 8 | under[0];
    }
  }
  return scene;
}

void BM_BlitSlotAlphaMask(benchmark::State& state) {
  Scene scene = MakeScene();
  for (auto _ : state) {
    // The destination is not reset between passes, so each blends over the previous result;
    // restoring it here would add a copy to the time.
    BlitSlot(scene.sprite, scene.destination, std::nullopt, 0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(scene.destination.pixels.data());
  }
  // Items are pixels, 480,000 per pass, so rates compare although the layouts use 3 and 4 bytes
  // per pixel.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BlitSlotAlphaMask);

void BM_BlitSlotAlphaMaskWithAlpha(benchmark::State& state) {
  Scene scene = MakeScene();
  // An alpha for the whole sprite on top of the mask; the scene is otherwise the same as in the
  // benchmark above.
  scene.sprite.alpha = 200;
  for (auto _ : state) {
    BlitSlot(scene.sprite, scene.destination, std::nullopt, 0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(scene.destination.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BlitSlotAlphaMaskWithAlpha);

void BM_PixmanOver(benchmark::State& state) {
  Scene scene = MakeScene();
  // The image uses the vector's memory without copying it, so scene must outlive it. The last
  // argument is the row stride in bytes, 3200 here.
  pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight,
                                                    scene.premultiplied.data(), kWidth * 4);
  pixman_image_t* target =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, scene.target.data(), kWidth * 4);
  for (auto _ : state) {
    // The null is the optional mask image: alpha comes from the source pixels alone.
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth,
                             kHeight);
    benchmark::DoNotOptimize(scene.target.data());
  }
  // This releases the image objects only; the pixels still belong to the vectors in scene.
  pixman_image_unref(source);
  pixman_image_unref(target);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PixmanOver);

void BM_Memcpy(benchmark::State& state) {
  Scene scene = MakeScene();
  // Allocated before the loop, so only the copy is timed.
  std::vector<uint8_t> copy(scene.destination.pixels.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), scene.destination.pixels.data(), copy.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_Memcpy);

}  // namespace
