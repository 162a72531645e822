// End-to-end: a headless game plays a voice, effects, MP3 music with a fade, a MIDI file, a CD
// track and two-part music; its audio log is checked line by line and --audio-out holds sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "support/encoded_sound.h"
#include "support/test_game.h"
#include "support/wav_bytes.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SoundEndToEnd, AudioLogAndOutputOfAHeadlessGame) {
  ScratchDir game;
  game.Write("voice/0001.wav", WavBytes({.frames = 11025, .rate = 22050, .channels = 1}));
  game.Write("se/door.wav", WavBytes({.frames = 4410}));
  game.Write("bgm/theme.mp3", EncodedSound(SoundCodec::Mp3, 2.0));
  game.Write("bgm/song.mid", OneNoteMidi(200));
  game.Write("cd/track02.wav", WavBytes({.frames = 8820}));
  game.Write("bgm/intro.wav", WavBytes({.frames = 22050}));
  game.Write("bgm/loop.wav", WavBytes({.frames = 11025}));
  game.Write("0.txt",
             "*define\ndefsevol 80\ngame\n*start\n"
             "v0001\nwait 600\n"
             "dwave 3,\"se\\door.wav\"\nwait 200\n"
             "bgmfadeout 300\nbgm \"bgm\\theme.mp3\"\nwait 500\nbgmstop\n"
             "play \"bgm\\song.mid\"\nwait 300\nplaystop\n"
             "playonce \"*2\"\nwait 300\n"
             "loopbgm \"bgm\\intro.wav\",\"bgm\\loop.wav\"\nwait 700\nloopbgmstop\nend\n");
  const std::string log = game.Path() + "/audio.log", out = game.Path() + "/audio.wav";
  const ProgramRun run =
      RunVesk({"--headless", "--audio-log", log, "--audio-out", out, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(Lines(game.Read("audio.log")),
            (std::vector<std::string>{
                "505 wave play loop=0 att=0 file=voice\\0001.wav", "1011 wave end",
                "1105 ch3 play loop=0 att=20 file=se\\door.wav", "1211 ch3 end",
                "1305 music play loop=1 att=0 file=bgm\\theme.mp3", "1805 music fade to=100 ms=300",
                "2105 music volume att=100", "2105 music stop",
                "2105 midi play loop=1 att=0 file=bgm\\song.mid", "2405 midi stop",
                "2405 cd play loop=0 att=0 file=2", "2611 cd end",
                "2705 ch50 play loop=0 att=0 file=bgm\\intro.wav", "3211 ch50 end",
                "3211 ch51 play loop=1 att=0 file=bgm\\loop.wav", "3405 ch51 fade to=100 ms=300",
                "3705 ch51 volume att=100", "3705 ch51 stop"}));
  // What was heard: loud while a sound plays, silent between sounds and after the fades.
  const auto samples = LeftSamples(game.Read("audio.wav"));
  auto loudest = [&](int fromMs, int toMs) {
    int peak = 0;
    for (std::size_t i = fromMs * 441u / 10; i < toMs * 441u / 10 && i < samples.size(); ++i)
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
  };
  EXPECT_GT(loudest(600, 900), 4000);    // the voice
  EXPECT_EQ(loudest(1020, 1100), 0);     // nothing between the voice and the effect
  EXPECT_GT(loudest(1110, 1200), 500);   // the effect at volume 80
  EXPECT_GT(loudest(1400, 1800), 4000);  // the music before its fade
  EXPECT_LT(loudest(2050, 2100), loudest(1400, 1800) / 5);  // near the end of the fade
  EXPECT_GT(loudest(2200, 2400), 0);                        // the MIDI note
  EXPECT_GT(loudest(3300, 3400), 4000);                     // the loop part
}

}  // namespace
