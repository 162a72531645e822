// Movie playback cost: a 30-second 800 x 600 MPEG-4 movie with sound, decoded and drawn into
// the game screen by the movie player on the virtual clock, against the movie's real-time
// length (counter "movie_s_per_s": seconds of movie per second of one core, the factor over real
// time), beside the libraries decoding the same movie without converting or drawing a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/screen.h"
#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "sound/movie_player.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kLengthSeconds = 30;

// The movie, made once with the ffmpeg program.
const std::string& MovieBytes() {
  static const std::string bytes = [] {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vesk-bench-" + std::to_string(getpid()) + ".avi"))
                                 .string();
    const std::string command =
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=s=800x600:r=30:d=30 "
        "-f lavfi -i sine=f=440:d=30 -c:v mpeg4 -q:v 4 -c:a mp2 -b:a 192k " +
        path;
    if (std::system(command.c_str()) != 0) return std::string();
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::filesystem::remove(path);
    return content.str();
  }();
  return bytes;
}

std::unique_ptr<MovieDecoder> OpenBenchMovie(benchmark::State& state) {
  std::string error;
  auto decoder = MovieDecoder::OpenMemory(MovieBytes(), error);
  if (!decoder) state.SkipWithError(("movie not made: " + error).c_str());
  return decoder;
}

void ReportRealTime(benchmark::State& state) {
  state.counters["movie_s_per_s"] = benchmark::Counter(
      kLengthSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Yardstick: every packet decoded, every frame dropped unconverted.
void BM_MovieDecodeOnly(benchmark::State& state) {
  MovieBytes();
  for (auto _ : state) {
    auto decoder = OpenBenchMovie(state);
    if (!decoder) return;
    Surface nowhere;
    std::vector<int16_t> samples;
    while (decoder->ReadPacket()) {
      decoder->TakeAudio(samples);
      while (decoder->QueuedFrames() > 0) decoder->DrawFrame(nowhere, {});
      samples.clear();
    }
  }
  ReportRealTime(state);
}
BENCHMARK(BM_MovieDecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// The player: each frame converted, scaled into the 800 x 600 screen and presented, the sound
// queued for the mixer, the clock stepped by the 10 ms window timer.
void BM_MoviePlayIntoScreen(benchmark::State& state) {
  HeadlessPlatform platform;
  Engine engine(platform);
  engine.screen = {kWidth, kHeight};
  CreateScreenSurfaces(engine);
  MovieBytes();
  for (auto _ : state) {
    auto decoder = OpenBenchMovie(state);
    if (!decoder) return;
    auto player =
        StartMoviePlayer(engine, std::move(decoder), "bench.avi", {0, 0, kWidth, kHeight}, false);
    while (AdvanceMoviePlayer(engine, *player)) platform.Sleep(10);
    CloseMoviePlayer(engine, *player);
  }
  ReportRealTime(state);
}
BENCHMARK(BM_MoviePlayIntoScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
