// The soundfont is loaded once and lent from song to song: a song sounds the same whether its
// synthesiser loaded the soundfont or borrowed it after other songs played.
#include <gtest/gtest.h>

#include <vector>

#include "platform/midi_synth.h"
#include "support/encoded_sound.h"
#include "support/midi_bytes.h"

namespace {

// Every frame of the song (up to two seconds), pulled block by block as the mixer does, or
// nothing without a soundfont.
std::vector<float> Rendered(const std::string& song) {
  auto source = OpenMidiSource(song, false);
  if (!source) return {};
  constexpr std::size_t kBlock = 1024;
  std::vector<float> frames;
  std::vector<float> block(2 * kBlock);
  while (frames.size() < 2 * 2 * 44100) {
    const std::size_t got = source->Pull(block.data(), kBlock);
    frames.insert(frames.end(), block.begin(), block.begin() + 2 * got);
    if (got < kBlock) break;
  }
  return frames;
}

// Another instrument, another note, loud controllers and pitch bend: what a song can leave
// behind in a synthesiser.
std::string OtherSong() {
  return MidiHeader(1) + MidiTrack(MidiBytes({0x00, 0xc0, 0x30, 0x00, 0xb0, 0x07, 0x7f, 0x00,
                                              0xb0, 0x5b, 0x7f, 0x00, 0xe0, 0x00, 0x60, 0x00,
                                              0x90, 0x45, 0x7f, 0x83, 0x60, 0x80, 0x45, 0x00}) +
                                   kMidiEnd);
}

TEST(MidiSoundfont, ASongSoundsTheSameAfterOtherSongs) {
  const std::string song = OneNoteMidi(300);
  const std::vector<float> first = Rendered(song);
  if (first.empty()) GTEST_SKIP() << "no soundfont";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Rendered(OtherSong()).empty());
  const std::vector<float> again = Rendered(song);
  ASSERT_EQ(again.size(), first.size());
  EXPECT_TRUE(again == first);
  EXPECT_TRUE(Rendered(song) == first);
}

}  // namespace
