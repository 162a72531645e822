// The gain law, the WAV scan and the mixer's chained start, without a game.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/mixer.h"
#include "sound/wav_scan.h"
#include "support/wav_bytes.h"

namespace {

TEST(SoundGain, AttenuationIsHundredthsOfADecibelTimes25) {
  struct Case {
    int attenuation;
    double gain;
  };
  for (const Case& c : {Case{0, 1.0}, Case{99, std::pow(10.0, -2475.0 / 2000)}, Case{100, 0.0},
                        Case{40, std::pow(10.0, -1000.0 / 2000)}})
    EXPECT_NEAR(GainOfAttenuation(c.attenuation), c.gain, 1e-6) << c.attenuation;
}

// Writes the lowest byte first, as WAV files need: 400, or 0x190, becomes 90 01 00 00 in hex.
std::string Le32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

// A format record of `recordLength` bytes (PCM, stereo, 44,100 Hz, 16 bits) and `data`
// announced with `dataLength`.
std::string Wav(uint32_t recordLength, uint32_t dataLength, const std::string& data) {
  // The explicit length of 16 is needed because the record contains zero bytes, at which a plain C
  // string would end.
  std::string record("\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00", 16);
  // Pads a longer record with zeros or cuts a shorter one, so the claimed length matches the bytes
  // that follow. The RIFF size below stays 0, so a scan that trusted it would find nothing.
  record.resize(recordLength, '\0');
  return "RIFF" + Le32(0) + "WAVEfmt " + Le32(recordLength) + record + "data" + Le32(dataLength) +
         data;
}

std::string LyingRecord(std::string wav) {
  // Offset 16 is the length of the format record, after RIFF, its size and the eight bytes of
  // "WAVEfmt ".
  return wav.replace(16, 4, Le32(0xffffffff));
}

TEST(WavScan, FindsTheFormatAndDataWhateverTheLengthsClaim) {
  struct Case {
    const char* what;
    std::string file;
    bool loads;
    std::size_t dataSize;
  };
  const std::string data(400, '\x10');
  // A data length beyond the end of the file is cut to the 400 bytes present, but a format record
  // claiming too much is refused. Cutting the plain file to 44 - 8 = 36 bytes ends it just before
  // the data tag.
  const Case cases[] = {
      {"plain", Wav(16, 400, data), true, 400},
      {"data longer than the file", Wav(16, 0xfffffff0, data), true, 400},
      {"format record of 200 bytes", Wav(200, 400, data), true, 400},
      {"format record claims the whole file", LyingRecord(Wav(16, 400, data)), false, 0},
      {"format record too short", Wav(8, 400, data), false, 0},
      {"zero-length data", Wav(16, 0, ""), true, 0},
      {"no data tag", Wav(16, 400, data).substr(0, 44 - 8), false, 0},
      {"no fmt tag", std::string("RIFF\0\0\0\0WAVE", 12), false, 0},
      {"empty", "", false, 0},
  };
  for (const Case& c : cases) {
    const auto layout = ScanWav(c.file);
    ASSERT_EQ(layout.has_value(), c.loads) << c.what;
    if (!layout) continue;
    EXPECT_EQ(layout->formatTag, 1) << c.what;
    EXPECT_EQ(layout->channels, 2) << c.what;
    EXPECT_EQ(layout->rate, 44100u) << c.what;
    EXPECT_EQ(layout->data.size(), c.dataSize) << c.what;
  }
}

SoundPcm Constant(std::size_t frames, float value) {
  // Two samples per frame, left and right, both with the same value.
  return std::make_shared<std::vector<float>>(frames * 2, value);
}

// Only channel 50 is started; 51 must come in by itself at frame 100, in the middle of one Mix
// call, with no gap or overlap. Its 30 frames then repeat a little over five times to fill the
// other 156.
TEST(Mixer, ChainedLoopStartsOnTheFrameAfterTheIntroEnds) {
  Mixer mixer;
  mixer.Load(50, Constant(100, 0.25f), 1);
  mixer.Load(51, Constant(30, 0.5f), 1);
  mixer.ChainAfter(50, 51);
  mixer.Play(50, false);
  std::vector<float> out(2 * 256);
  mixer.Mix(out.data(), 256);
  for (std::size_t frame = 0; frame < 256; ++frame)
    ASSERT_FLOAT_EQ(out[2 * frame], frame < 100 ? 0.25f : 0.5f) << frame;
  EXPECT_TRUE(mixer.Finished(50));
  EXPECT_FALSE(mixer.Finished(51));  // the loop part loops
}

TEST(Mixer, GainChangesGlideOverAFewMilliseconds) {
  Mixer mixer;
  // With 10000 frames the sound cannot run out within the 441 mixed here, so the silence at frame
  // 300 comes from the gain alone. A sudden jump in gain would be heard as a click.
  mixer.Load(3, Constant(10000, 1.0f), 1);
  mixer.Play(3, false);
  mixer.SetGain(3, 0);
  std::vector<float> out(2 * 441);
  mixer.Mix(out.data(), 441);
  EXPECT_GT(out[0], 0.9f);
  EXPECT_GT(out[2 * 100], 0.1f);  // still on its way down after 100 frames
  EXPECT_EQ(out[2 * 300], 0.0f);  // silent before 10 ms have passed
}

}  // namespace
