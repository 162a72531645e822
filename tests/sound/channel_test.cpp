// The channels through the dwave commands: levels per role, the end of a sound noticed once on
// the timer tick, loops, StopAllSound, chvol, and the sounds that may not start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "support/sound_game.h"
#include "support/wav_bytes.h"

namespace {

using ::testing::Contains;

// Runs short scripts and checks what the channels did in three places: the audio log, the rendered
// output and the channel state left in the engine. Levels appear as attenuation, which is 100
// minus the volume. The waits in the scripts are chosen against the length of the sound, so that
// it has surely ended or is surely still playing at the step under test.
std::string Short() {
  return WavBytes({.frames = 4410});  // 100 ms
}

TEST(SoundChannels, EachRoleStartsAtItsLevel) {
  struct Case {
    const char* command;
    const char* line;
  };
  // Channel 0 takes the voice volume (100 - 70 = 30), 7 and 49 the effect volume (100 - 40 = 60)
  // and 50 the music volume (100 - 90 = 10). A chvol given before the play wins over the role's
  // volume: 100 - 55 = 45.
  const Case cases[] = {
      {"dwave 0,\"a.wav\"", "ch0 play loop=0 att=30 file=a.wav"},
      {"dwave 7,\"a.wav\"", "ch7 play loop=0 att=60 file=a.wav"},
      {"dwaveloop 49,\"a.wav\"", "ch49 play loop=1 att=60 file=a.wav"},
      {"loopbgm \"a.wav\",\"a.wav\"", "ch50 play loop=0 att=10 file=a.wav"},
      {"chvol 51,55:dwave 51,\"a.wav\"", "ch51 play loop=0 att=45 file=a.wav"},
  };
  for (const Case& c : cases) {
    // A new game for each case keeps one case's chvol and log out of the next.
    SoundGame game;
    game.dir.Write("a.wav", Short());
    const ScriptRun run =
        game.Run(GameScript("defvoicevol 70:defsevol 40:defbgmvol 90", c.command));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_THAT(game.Actions(), Contains(c.line)) << c.command;
  }
}

TEST(SoundChannels, AFinishedSoundIsNoticedOnceAndReleasedOnTheTick) {
  SoundGame game;
  game.dir.Write("a.wav", Short());
  const ScriptRun run = game.Run(GameScript("", "dwave 3,\"a.wav\"\nwait 400"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const auto log = game.Log();
  // Exactly one play and one end: the 400 ms wait leaves many ticks after the 100 ms sound, and
  // none of them may report the end again.
  ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log);
  const int start = TimeOf(log, "ch3 play");
  const int end = TimeOf(log, "ch3 end");
  EXPECT_GE(end - start, 100);
  EXPECT_LE(end - start, 112);  // the next 10 ms tick notices it
  EXPECT_FALSE(run.engine().sound.run.channels[3].loaded);
  EXPECT_FALSE(IsChannelPlaying(run.engine(), 3));
}

TEST(SoundChannels, ALoopPlaysUntilStoppedAndAReplacedSoundIsStopped) {
  SoundGame game;
  game.dir.Write("a.wav", Short());
  const ScriptRun run = game.Run(
      GameScript("", "dwaveloop 2,\"a.wav\"\nwait 1000\ndwave 2,\"a.wav\"\nwait 50\ndwavestop 2"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Playing on a busy channel logs a stop before the new play. The last line is a stop and not an
  // end because dwavestop comes after 50 ms, halfway through the sound.
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"ch2 play loop=1 att=0 file=a.wav", "ch2 stop",
                                      "ch2 play loop=0 att=0 file=a.wav", "ch2 stop"}));
  // The loop kept sounding for the whole second.
  const auto out = game.Output();
  const std::size_t start = 505 * 441 / 10;  // the run starts after the 500 ms of the window
  // The step of 4410 is the length of the sound, so the nine probes, from 26680 to 61960, hit the
  // same point of the wave in successive repeats. A loop that stopped early would leave zeros
  // there.
  for (std::size_t at = start + 4410; at < start + 44000; at += 4410)
    EXPECT_NE(out.at(at + 5), 0) << at;
}

TEST(SoundChannels, StopAllSoundKeepsOneShotEffects) {
  SoundGame game;
  // One second long, so that the one-shot on channel 1 is still sounding when the script is over
  // and StopAllSound is called.
  game.dir.Write("long.wav", WavBytes({.frames = 44100}));
  ScriptRun run = game.Run(GameScript("", "dwave 1,\"long.wav\"\ndwaveloop 2,\"long.wav\""));
  ASSERT_EQ(run.exitStatus, 0);
  StopAllSound(run.engine(), true);
  EXPECT_TRUE(IsChannelPlaying(run.engine(), 1));
  EXPECT_FALSE(run.engine().sound.run.channels[2].loaded);
}

TEST(SoundChannels, ChvolAndLoadedChannels) {
  SoundGame game;
  game.dir.Write("a.wav", WavBytes({.frames = 44100}));
  // A volume of -1 stops channel 3, while 50 on the idle channel 4 is stored and logs nothing.
  // Loading channel 5 is silent too: its play line comes with dwaveplay, and chvol 80 on the
  // playing sound then logs 100 - 80 = 20.
  const ScriptRun run = game.Run(GameScript("",
                                            "dwave 3,\"a.wav\"\nchvol 3,-1\nchvol 4,50\ndwaveload "
                                            "5,\"a.wav\"\nwait 20\ndwaveplay 5\nchvol 5,80"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"ch3 play loop=0 att=0 file=a.wav", "ch3 stop",
                                      "ch5 play loop=0 att=0 file=a.wav", "ch5 volume att=20"}));
  EXPECT_EQ(run.engine().sound.run.channels[4].attenuation, 50);
  EXPECT_FALSE(run.engine().sound.run.channels[4].loaded);
}

}  // namespace

namespace {

// Volumes at the ends of the 32-bit range stay at the ends of the attenuation's range.
TEST(SoundChannels, ChvolWithExtremeVolumes) {
  struct Case {
    const char* volume;
    int attenuation;
  };
  // 100 + 2147483647 does not fit in 32 bits and is held at INT32_MAX, while 100 - 2147483647 fits
  // and is kept. Volumes above 100 give a negative attenuation, as 250 gives -150.
  const Case cases[] = {{"-2147483647", INT32_MAX}, {"2147483647", 100 - INT32_MAX}, {"250", -150}};
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(GameScript("", std::string("chvol 6,") + c.volume));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().sound.run.channels[6].attenuation, c.attenuation) << c.volume;
  }
}

}  // namespace
