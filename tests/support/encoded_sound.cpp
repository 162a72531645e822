/*
 * Produces sound files as byte strings. EncodedSound has libsndfile write a temporary file, reads
 * it back and deletes it; OneNoteMidi puts its bytes together directly.
 */
#include "support/encoded_sound.h"

#include <sndfile.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

std::string EncodedSound(SoundCodec codec, double seconds) {
  // The process id keeps test programs running side by side from overwriting each other's file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vesk_encoded_" + std::to_string(::getpid())))
          .string();
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = codec == SoundCodec::Mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                         : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return "";
  const auto frames = static_cast<sf_count_t>(seconds * 44100);
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  // The samples interleave two channels, so 80 of them are 40 frames: a full wave is 80 frames,
  // about 551 Hz, equal on both sides.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 80) % 2 ? -0.25f : 0.25f;
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

std::string OneNoteMidi(int ms) {
  // 480 ticks per beat at 500,000 us per beat: one tick is 1/960 s.
  const int ticks = ms * 960 / 1000;
  // MIDI's variable-length number: seven bits a byte, the high bit set on all but the last. A 300
  // ms note is 288 ticks, written 0x82 0x20.
  auto vlq = [](int value) {
    std::string out(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return out;
  };
  std::string track;
  // The explicit length is needed because the bytes contain zeros, which would end the string.
  track += std::string("\x00\x90\x3c\x60", 4);  // note on, middle C
  track += vlq(ticks) + std::string("\x80\x3c\x00", 3);
  track += std::string("\x00\xff\x2f\x00", 4);  // end of track
  std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14);
  file += "MTrk";
  for (int shift : {24, 16, 8, 0}) file += static_cast<char>((track.size() >> shift) & 0xff);
  return file + track;
}
