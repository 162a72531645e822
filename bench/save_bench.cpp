// The page-start snapshot and the save file: taking a snapshot of a full scene (every sprite
// named, every local variable set) against a memcpy of the 130,000 bytes the snapshot buffer
// of the original format reserves, encoding and checking-decoding that snapshot, and the whole
// `loadgame` of a small save.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "save/save_game.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "save/save_state.h"
#include "save/snapshot.h"
#include "script/script_state.h"
#include "support/script_runner.h"

namespace {

constexpr size_t kSnapshotBufferBytes = 130000;

std::unique_ptr<Engine> FullScene(HeadlessPlatform& platform) {
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer = std::string(100000, '\n');
  for (int n = 0; n < kSpriteCount; ++n)
    engine->graphics.run.sprites.sprites[n].spec = ":a;sprite\\" + std::to_string(n) + ".bmp";
  for (int n = 0; n < engine->script.globalBoundary; ++n) {
    engine->script.numVars[n] = n;
    engine->script.strVars[n] = "variable " + std::to_string(n);
  }
  return engine;
}

void TakeSnapshotOfFullScene(benchmark::State& state) {
  HeadlessPlatform platform;
  auto engine = FullScene(platform);
  for (auto _ : state) {
    TakeSnapshot(*engine);
    benchmark::DoNotOptimize(engine->save.snapshot.sprites.data());
  }
}
BENCHMARK(TakeSnapshotOfFullScene)->Unit(benchmark::kMicrosecond);

void MemcpySnapshotBuffer(benchmark::State& state) {
  std::vector<char> from(kSnapshotBufferBytes, 'x'), to(kSnapshotBufferBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSnapshotBufferBytes);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(MemcpySnapshotBuffer)->Unit(benchmark::kMicrosecond);

void EncodeAndDecodeSave(benchmark::State& state) {
  HeadlessPlatform platform;
  auto engine = FullScene(platform);
  TakeSnapshot(*engine);
  const SaveLayout layout = CurrentSaveLayout(*engine);
  size_t size = 0;
  for (auto _ : state) {
    const std::string bytes = EncodeSaveImage(engine->save.snapshot);
    benchmark::DoNotOptimize(DecodeSaveImage(bytes, layout));
    size = bytes.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(EncodeAndDecodeSave)->Unit(benchmark::kMicrosecond);

// A game of a few statements saved on an empty page with a colour background, loaded again
// and again: the fixed cost of `loadgame`.
void LoadSmallSave(benchmark::State& state) {
  ScratchDir dir;
  dir.Write("0.txt", GameScript("",
                                "bg #204060,1\nmov %1,5\nmov $1,\"text\"\nsavegame 1\n"
                                "mov %1,0\nbg black,1"));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  RunGame(run);
  Engine& engine = run.engine();
  if (run.error) state.SkipWithError(run.error->text.c_str());
  for (auto _ : state) {
    engine.script.numVars[1] = 0;
    LoadGame(engine, 1);
    if (engine.script.numVars[1] != 5) state.SkipWithError("not loaded");
  }
}
BENCHMARK(LoadSmallSave)->Unit(benchmark::kMicrosecond);

}  // namespace
