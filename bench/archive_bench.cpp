// Decoder throughput (bytes of output per second) against memcpy of the same size, and the
// lookup of one name in an archive of 10,000 entries with and without the kept index.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/lzss.h"
#include "archive_file.h"
#include "graphics/spb.h"
#include "kernel/engine.h"
#include "lzss_encode.h"
#include "platform/headless/headless_platform.h"
#include "spb_encode.h"

namespace {

// A 640 × 480 picture with smooth gradients and noise, like a background.
Surface Background() {
  std::mt19937 random(1);
  Surface s = MakeSurface(640, 480);
  // The sum can pass 255, and the cast keeps its low byte. At x 300, y 200 the base is 100 + 100,
  // so p = 1 gives 200 to 203, while p = 2 gives 300 to 303, stored as 44 to 47.
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      for (int p = 0; p < 3; ++p)
        s.Row(y)[3 * x + p] = static_cast<uint8_t>((x / 3 + y / 2) * (p + 1) / 2 + random() % 4);
  return s;
}

// What LZSS entries mostly hold: BMP pictures with flat areas, and script-like text.
std::string LzssSample() {
  Surface s = MakeSurface(640, 480);
  // Each cell of 40 × 30 pixels repeats one value. At x 80, y 30 the cell is 2 ^ 1 = 3, so its
  // pixels hold 111, 112, 113.
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      for (int p = 0; p < 3; ++p)
        s.Row(y)[3 * x + p] = static_cast<uint8_t>(((x / 40) ^ (y / 30)) * 37 + p);
  std::string data(reinterpret_cast<const char*>(s.pixels.data()), s.pixels.size());
  for (int i = 0; i < 20000; ++i) data += "「こんにちは」と彼女は言った。@\n";
  return data;
}

void Memcpy(benchmark::State& state, size_t size) {
  std::vector<char> from(size, 'x'), to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::DoNotOptimize(to.data());
    // Makes the compiler assume the copied bytes are read; otherwise it could drop copies that the
    // next pass overwrites.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * size);
}

void BM_LzssDecode(benchmark::State& state) {
  // Google Benchmark may call this function several times to settle the iteration count; the
  // statics build and pack the sample on the first call alone.
  static const std::string data = LzssSample();
  static const std::string packed = LzssEncode(data);
  for (auto _ : state) benchmark::DoNotOptimize(LzssDecode(packed, UINT64_MAX, data.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
  state.counters["ratio"] = double(packed.size()) / data.size();
}
BENCHMARK(BM_LzssDecode);

void BM_MemcpyLzssSize(benchmark::State& state) {
  Memcpy(state, LzssSample().size());
}
BENCHMARK(BM_MemcpyLzssSize);

void BM_SpbDecode(benchmark::State& state) {
  static const Surface picture = Background();
  static const std::string stream = SpbEncode(picture);
  for (auto _ : state) benchmark::DoNotOptimize(SpbDecode(stream));
  state.SetBytesProcessed(int64_t(state.iterations()) * picture.pixels.size());
}
BENCHMARK(BM_SpbDecode);

void BM_MemcpySpbSize(benchmark::State& state) {
  Memcpy(state, Background().pixels.size());
}
BENCHMARK(BM_MemcpySpbSize);

// An archive of 10,000 entries in a private folder made the working directory.
struct BigArchive {
  BigArchive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesk-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable string.
    dir = mkdtemp(pattern.data());
    std::vector<PackedEntry> entries;
    for (int i = 0; i < 10000; ++i)
      entries.push_back({"cg\\picture" + std::to_string(i) + ".bmp", kEntryStored, "x", 1});
    std::string error;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // archive before a lookup needs it.
    std::ofstream(dir + "/arc.vpk", std::ios::binary)
        << *BuildArchive(entries, IndexLayout::Compressed, 0, error);
    std::filesystem::current_path(dir);
    engine.archive.enabled = true;
  }
  ~BigArchive() { std::filesystem::remove_all(dir); }
  std::string dir;
  HeadlessPlatform platform;
  // Built from platform, so it must stay declared below it: members are constructed in this order
  // and destroyed in reverse.
  Engine engine{platform};
};

void BM_LookupCold(benchmark::State& state) {
  BigArchive big;
  for (auto _ : state) {
    // Without this, iterations after the first would find the index kept. The clearing is part of
    // the measured time.
    big.engine.archive.indexCache.clear();
    benchmark::DoNotOptimize(FindArchiveEntry(big.engine, "CG/Picture9999.bmp"));
  }
}
BENCHMARK(BM_LookupCold)->Unit(benchmark::kMicrosecond);

void BM_LookupWarm(benchmark::State& state) {
  BigArchive big;
  // Fills the index cache before timing starts, using another name than the loop asks for.
  FindArchiveEntry(big.engine, "cg\\picture1.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(FindArchiveEntry(big.engine, "CG/Picture9999.bmp"));
}
BENCHMARK(BM_LookupWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
