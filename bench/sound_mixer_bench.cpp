// The mixer's cost for one second of output with 52 channels playing and music streaming at
// 22,050 Hz (resampled), against memcpy of the same output bytes. The real-time share of one
// core is the time per iteration over one second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "sound/mixer.h"
#include "sound/sound_file.h"
#include "support/wav_bytes.h"

namespace {

constexpr std::size_t kBlock = 1024;
constexpr std::size_t kSecond = 44100;

void BM_MixOneSecond52ChannelsAndMusic(benchmark::State& state) {
  Mixer mixer;
  auto pcm = std::make_shared<std::vector<float>>(kSecond * 2 * 3, 0.01f);
  for (int channel = 0; channel < kEffectChannelCount; ++channel) {
    mixer.Load(channel, pcm, GainOfAttenuation(channel));
    mixer.Play(channel, true);
  }
  const std::string music = WavBytes({.frames = 22050 * 4, .rate = 22050});
  mixer.Start(kEffectChannelCount, OpenSoundSource(music, true), 0.5f);
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < kSecond; done += kBlock) mixer.Mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("one second of 44,100 Hz stereo");
}
BENCHMARK(BM_MixOneSecond52ChannelsAndMusic)->Unit(benchmark::kMicrosecond);

void BM_MemcpyOneSecondOfOutput(benchmark::State& state) {
  std::vector<float> from(kBlock * 2, 0.5f), to(kBlock * 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < kSecond; done += kBlock)
      std::memcpy(to.data(), from.data(), to.size() * sizeof(float));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetLabel("yardstick: the same output bytes");
}
BENCHMARK(BM_MemcpyOneSecondOfOutput)->Unit(benchmark::kMicrosecond);

}  // namespace
