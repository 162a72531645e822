// Small WAV files for sound tests: PCM of a given length, rate and channel count, with the
// samples of a square wave (or silence), and the reading of a 16-bit stereo WAV back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavSpec {
  int frames = 441;  // 10 ms at 44,100 Hz
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  int16_t level = 8000;  // amplitude of the square wave; 0 for silence
  int formatTag = 1;
  bool constant = false;  // every sample at `level` instead of a square wave
};

std::string WavBytes(const WavSpec& spec);

// The left-channel samples of a 16-bit stereo PCM WAV (as --audio-out writes it).
std::vector<int16_t> LeftSamples(const std::string& wav);
