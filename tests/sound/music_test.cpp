// Music: fades on the virtual clock, ducking for the voice, two-part music without a gap,
// decoded MP3 and OGG, MIDI and the CD tracks.
#include <gtest/gtest.h>

#include "platform/message.h"
#include "sound/music.h"
#include "support/encoded_sound.h"
#include "support/movies.h"
#include "support/sound_game.h"
#include "support/wav_bytes.h"

namespace {

// Gathers each attenuation set for `target`, in log order, so a test can compare a whole ramp. A
// line ending in " music volume att=22" gives 22.
std::vector<int> VolumesOf(const std::vector<std::string>& log, const std::string& target) {
  std::vector<int> volumes;
  // The leading space makes the target a whole word, so a log name that merely ends in the same
  // letters is not counted.
  const std::string key = " " + target + " volume att=";
  for (const std::string& line : log)
    if (auto at = line.find(key); at != std::string::npos)
      volumes.push_back(std::stoi(line.substr(at + key.size())));
  return volumes;
}

// Times each fade by the log, from the line that announces it to the line that sets its last
// level. Levels in the log are attenuations, 100 minus the volume, so silence is 100 and volume 80
// is 20.
TEST(SoundMusic, FadeOutAndFadeInTakeTheirTimeOnTheVirtualClock) {
  struct Case {
    const char* script;
    const char* fade;
    int ms;
    int finalLevel;
  };
  // The first two cases fade out, once by a stop command and once by an empty file name. The third
  // fades in and must halt at the set volume: 100 - 80 = 20, not 0.
  const Case cases[] = {
      {"bgmfadeout 1000\nbgm \"m.wav\"\nbgmstop", "music fade to=100 ms=1000", 1000, 100},
      {"mp3vol 50\nbgmfadeout 1000\nbgm \"m.wav\"\nbgm \"\"", "music fade to=100 ms=1000", 1000,
       100},
      {"mp3fadein 500\nmp3vol 80\nmp3loop \"m.wav\"", "music fade to=20 ms=500", 500, 20},
  };
  for (const Case& c : cases) {
    SoundGame game;
    // Ten seconds of sound, far longer than any fade here, so the music cannot end by itself
    // first.
    game.dir.Write("m.wav", WavBytes({.frames = 441000}));
    const ScriptRun run = game.Run(GameScript("", c.script));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const auto log = game.Log();
    const int begin = TimeOf(log, c.fade);
    ASSERT_GE(begin, 0) << c.script;
    // A level that is never reached gives -1 and fails the lower bound. The upper bound allows a
    // quarter more for the steps: 1000 to 1250 ms, or 500 to 625 ms.
    const int end = TimeOf(log, "music volume att=" + std::to_string(c.finalLevel));
    EXPECT_GE(end - begin, c.ms) << c.script;
    EXPECT_LE(end - begin, c.ms + c.ms / 4) << c.script;
  }
}

TEST(SoundMusic, ClosingTheWindowEndsAFadeAtOnce) {
  SoundGame game;
  game.dir.Write("m.wav", WavBytes({.frames = 441000}));
  ScriptRun run = game.Run(GameScript("bgmfadeout 5000", "bgm \"m.wav\""));
  ASSERT_EQ(run.exitStatus, 0) << run.ErrorMessage();
  Engine& engine = run.engine();
  engine.kernel.closeConfirmation = false;
  engine.platform.PostMessage(Message{MessageKind::Close, 0, 0, 0, {}});
  const uint32_t start = engine.platform.Ticks();
  EXPECT_THROW(StopMusic(engine), ProcessExit);
  EXPECT_LT(engine.platform.Ticks() - start, 100u);
}

// The voice halves the volume, 80 to 40, which is attenuation 20 to 60: 20 steps of 8 ms, or 160
// ms. The first reading at 300 ms is thus past the ramp and inside the 500 ms voice; the second
// comes long after the way back.
TEST(SoundMusic, VoiceDucksTheMusicInStepsOfTwoEvery8ms) {
  SoundGame game;
  game.dir.Write("m.wav", WavBytes({.frames = 441000}));
  game.dir.Write("voice/1.wav", WavBytes({.frames = 22050}));  // 500 ms
  const ScriptRun run =
      game.Run(GameScript("",
                          "bgmdownmode 1\nbgmvol 80\nbgm \"m.wav\"\ndv1\nwait 300\n"
                          "getmp3vol %1\nwait 1200\ngetbgmvol %2"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 40);  // the level of the moment, ducked
  EXPECT_EQ(run.Num(2), 80);
  const auto log = game.Log();
  std::vector<int> expected;
  for (int a = 22; a <= 60; a += 2) expected.push_back(a);  // down to volume 40
  for (int a = 58; a >= 20; a -= 2) expected.push_back(a);  // back to 80 after the voice
  EXPECT_EQ(VolumesOf(log, "music"), expected);
  // Level 22 also occurs on the way back, so the difference relies on the first match. From 22 to
  // 60 there are 19 intervals between 20 steps, hence 152 ms.
  const int down = TimeOf(log, "music volume att=60") - TimeOf(log, "music volume att=22");
  EXPECT_NEAR(down, 19 * 8, 10);
}

// A movie of `movie` holds the music still from its start until `movie stop`, also once an
// asynchronous one has ended; stopping the movie lets the voice duck the music again.
TEST(SoundMusic, MovieSuspendsDuckingUntilItIsStopped) {
  SoundGame game;
  game.dir.Write("m.wav", WavBytes({.frames = 441000}));
  // The voice must outlast both waits after it: the readings come about 300 and 600 ms into its
  // 1000 ms, so only the movie can explain the difference between them.
  game.dir.Write("voice/1.wav", WavBytes({.frames = 44100}));  // 1 s
  game.dir.Write("op.avi", TestMovieBytes("avi"));             // 2 s
  // The 2300 ms wait passes the end of the two-second movie before the voice starts, so the first
  // reading shows that the end alone does not release the music.
  const ScriptRun run = game.Run(
      GameScript("",
                 "bgmdownmode 1\nbgmvol 80\nbgm \"m.wav\"\nmovie \"op.avi\",async\n"
                 "wait 2300\ndv1\nwait 300\ngetmp3vol %1\nmovie stop\nwait 300\ngetmp3vol %2"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 80);
  EXPECT_EQ(run.Num(2), 40);
}

// Stopping every sound (here at a reset) leaves an asynchronous movie playing with its sound:
// the tone is still heard a second later.
TEST(SoundMusic, StoppingEverySoundLeavesAnAsynchronousMoviePlaying) {
  SoundGame game;
  game.dir.Write("op.avi", TestMovieBytes("avi"));
  // %201 keeps its value over the reset. The first pass makes it 1, starts the movie and resets;
  // the second makes it 2, skips both and only waits. Without the counter the script would reset
  // forever.
  const ScriptRun run = game.Run(
      GameScript("", "add %201,1\nif %201=1 movie \"op.avi\",async\nif %201=1 reset\nwait 2500"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const int start = TimeOf(game.Log(), "movie play");
  ASSERT_GE(start, 0);
  EXPECT_EQ(TimeOf(game.Log(), "movie stop"), -1);
  const auto out = game.Output();
  // Turns milliseconds into an index into the output at 44,100 samples a second: a movie started
  // at 20 ms is examined from 1020 * 441 / 10 = 44982, for 4410 samples or 100 ms.
  const std::size_t from = static_cast<std::size_t>(start + 1000) * 441 / 10;
  ASSERT_LT(from + 4410, out.size());
  int loudest = 0;
  for (std::size_t i = from; i < from + 4410; ++i) loudest = std::max(loudest, std::abs(out[i]));
  EXPECT_GT(loudest, 1000);
}

// Each part holds one constant level, so the output itself shows where the switch happens: any
// gap, overlap or late start would leave a sample that is neither 8000 nor 16000.
TEST(SoundMusic, TwoPartMusicSwitchesToItsLoopWithoutAGap) {
  SoundGame game;
  game.dir.Write("intro.wav", WavBytes({.frames = 44100, .level = 8000, .constant = true}));
  game.dir.Write("loop.wav", WavBytes({.frames = 4410, .level = 16000, .constant = true}));
  const ScriptRun run = game.Run(GameScript("", "loopbgm \"intro.wav\",\"loop.wav\"\nwait 1500"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"ch50 play loop=0 att=0 file=intro.wav", "ch50 end",
                                      "ch51 play loop=1 att=0 file=loop.wav"}));
  const auto out = game.Output();
  std::size_t first = 0;
  while (first < out.size() && out[first] == 0) ++first;
  // Keeps the loops below inside the output, and also fails when nothing but silence was played.
  ASSERT_LT(first + 44100 + 20000, out.size());
  for (std::size_t i = 0; i < 44100; ++i) ASSERT_NEAR(out[first + i], 8000, 1) << i;
  // 20000 samples cover the 4410-frame loop four and a half times, so its own wrap-around is
  // checked for gaps too.
  for (std::size_t i = 44100; i < 44100 + 20000; ++i) ASSERT_NEAR(out[first + i], 16000, 1) << i;
}

TEST(SoundMusic, CompressedMusicPlaysForItsDecodedLength) {
  for (SoundCodec codec : {SoundCodec::Mp3, SoundCodec::OggVorbis}) {
    SoundGame game;
    const std::string name = codec == SoundCodec::Mp3 ? "m.mp3" : "m.ogg";
    game.dir.Write(name, EncodedSound(codec, 0.5));
    const ScriptRun run = game.Run(GameScript("", "mp3 \"" + name + "\"\nwait 1000"));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const auto log = game.Log();
    const int length = TimeOf(log, "music end") - TimeOf(log, "music play");
    EXPECT_GE(length, 500) << name;
    EXPECT_LE(length, 580) << name;  // encoder padding and the next tick
  }
}

// The broken file, cut off inside its header, must leave neither an error nor a log line, and the
// next command must still play. The long wait gives the 300 ms note ample time to reach its end.
TEST(SoundMusic, MidiPlaysThroughTheSynthesiserAndEnds) {
  SoundGame game;
  game.dir.Write("a.mid", OneNoteMidi(300));
  game.dir.Write("bad.mid", "MThd\x00\x00");
  const ScriptRun run =
      game.Run(GameScript("", "playonce \"bad.mid\"\nplayonce \"a.mid\"\nwait 5000"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"midi play loop=0 att=0 file=a.mid", "midi end"}));
  const auto out = game.Output();
  bool heard = false;
  for (int16_t sample : out) heard = heard || sample != 0;
  EXPECT_TRUE(heard);
}

// Only tracks 2 and 3 exist. Asking again for the playing track does not restart it, number 9 ends
// up at 3, the highest there is, and number 0 just stops the music.
TEST(SoundMusic, CdTracksComeFromTheCdFolder) {
  struct Case {
    const char* script;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {"play \"*2\"\nwait 100\nplay \"*2\"\nplaystop", {"cd play loop=1 att=0 file=2", "cd stop"}},
      {"play \"*9\"\nwait 100\nplay \"*0\"", {"cd play loop=1 att=0 file=3", "cd stop"}},
      {"playonce \"*3\"\nwait 1000", {"cd play loop=0 att=0 file=3", "cd end"}},
  };
  for (const Case& c : cases) {
    SoundGame game;
    game.dir.Write("cd/track02.wav", WavBytes({.frames = 22050}));
    game.dir.Write("cd/track03.ogg", EncodedSound(SoundCodec::OggVorbis, 0.3));
    const ScriptRun run = game.Run(GameScript("", c.script));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(game.Actions(), c.actions) << c.script;
  }
}

}  // namespace

// A CD fade-out lowers the volume in 99 steps of a hundredth of the fade time each (at least
// 1 ms), stops the track, and keeps the script waiting one more second before the volume comes
// back: the script's wait and the log's times on the virtual clock.
TEST(SoundMusic, CdFadeOutTakesNinetyNineHundredthsOfItsTimeAndASecond) {
  struct Case {
    int fadeMs;
    int stepsMs;  // the 99 steps together
  };
  const Case cases[] = {{500, 495}, {1000, 990}, {250, 198}, {50, 99}};
  for (const Case& c : cases) {
    SoundGame game;
    game.dir.Write("cd/track02.wav", WavBytes({.frames = 441000}));
    const ScriptRun run = game.Run(GameScript(
        "", "cdfadeout " + std::to_string(c.fadeMs) +
                "\nplay \"*2\"\nwait 100\nresettimer\nplaystop\ngettimer %1\ngetcdvol %2"));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.Num(1), c.stepsMs + 1000) << c.fadeMs;
    const auto log = game.Log();
    const int start = TimeOf(log, "cd fade to=100");
    ASSERT_GE(start, 0) << c.fadeMs;
    EXPECT_EQ(TimeOf(log, "cd stop") - start, c.stepsMs) << c.fadeMs;
    EXPECT_EQ(run.Num(2), 65535) << c.fadeMs;
  }
}

// MIDI music follows the music level like every other music path: the define block's level,
// the level commands and the volume dialog's music slider, down to silence at its end.
TEST(SoundMusic, MidiFollowsTheMusicLevel) {
  struct Case {
    const char* define;
    const char* body;
    const char* input;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {"defbgmvol 40", "play \"a.mid\"\nwait 100", "", {"midi play loop=1 att=60 file=a.mid"}},
      {"",
       "play \"a.mid\"\nwait 100\nbgmvol 30\nwait 100",
       "",
       {"midi play loop=1 att=0 file=a.mid", "midi volume att=70"}},
      {"",
       "play \"a.mid\"\nclick\nwait 100",
       "menu DWAVEVOLUME\nslider bgm 100\nclick 1 1\n",
       {"midi play loop=1 att=0 file=a.mid", "midi volume att=100"}},
  };
  for (const Case& c : cases) {
    SoundGame game;
    game.dir.Write("a.mid", OneNoteMidi(2000));
    const ScriptRun run = game.Run(GameScript(c.define, c.body), c.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(game.Actions(), c.actions) << c.body;
  }
}
