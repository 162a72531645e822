// Voices and what the player's settings do to sound: the three shorthands, the voice that the
// auto mode waits for, the click that cuts a "v" voice, skip mode and the menu switches.
#include <gtest/gtest.h>

#include "app/window_proc.h"
#include "platform/message.h"
#include "sound/cd.h"
#include "sound/dwave.h"
#include "sound/music.h"
#include "sound/sound_link.h"
#include "sound/sound_state.h"
#include "sound/wave.h"
#include "support/sound_game.h"
#include "support/wav_bytes.h"
#include "text/text_state.h"
#include "ui/menu_commands.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"

namespace {

// Each file holds 44,100 frames, one second of sound, which the waits in the tests below rely on.
struct VoiceGame : SoundGame {
  VoiceGame() {
    dir.Write("voice/0123.wav", WavBytes({.frames = 44100}));
    dir.Write("voice/0123.mp3", WavBytes({.frames = 44100}));  // the decoder reads what is there
    dir.Write("se.wav", WavBytes({.frames = 44100}));
  }
};

TEST(SoundVoices, ShorthandsPlayOnTheirRoutesAndCountAsVoices) {
  struct Case {
    const char* word;
    const char* line;
  };
  const Case cases[] = {
      {"v0123", "wave play loop=0 att=0 file=voice\\0123.wav"},
      {"dv0123", "ch0 play loop=0 att=25 file=voice\\0123.wav"},
      {"mv0123", "music play loop=0 att=25 file=voice\\0123.mp3"},
  };
  for (const Case& c : cases) {
    VoiceGame game;
    ScriptRun run = game.Run(GameScript("defvoicevol 75", c.word));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(game.Actions(), std::vector<std::string>{c.line}) << c.word;
    EXPECT_TRUE(VoicePlaying(run.engine())) << c.word;
    // The virtual clock moves 100 ms past the end of the one-second voice, after which it must no
    // longer count as playing.
    run.engine().platform.Sleep(1100);
    EXPECT_FALSE(VoicePlaying(run.engine())) << c.word;
  }
}

TEST(SoundVoices, AClickCutsAVoiceButNotAWave) {
  for (bool voice : {true, false}) {
    VoiceGame game;
    ScriptRun run = game.Run(GameScript("", voice ? "v0123" : "wave \"se.wav\""));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    WindowProc(run.engine(), Message{MessageKind::LeftButtonUp, 10, 10, 0, {}});
    // For the plain wave the last action is still its play line, so the comparison is false, as
    // `voice` is.
    EXPECT_EQ(game.Actions().back() == "wave stop", voice);
  }
}

// The script starts channel 1 before the switches change, so both expected logs open with that
// play and its stop. Skip mode alone then keeps the two new sounds silent, waveDemo lets them
// start despite it, and with soundOn off neither starts.
TEST(SoundVoices, SkipModeAndTheSoundSwitchKeepSoundsFromStarting) {
  struct Case {
    bool skip, waveDemo, soundOn;
    bool starts;
  };
  for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true},
                        Case{false, false, false, false}, Case{false, false, true, true}}) {
    VoiceGame game;
    ScriptRun run = game.Run(GameScript("", "dwave 1,\"se.wav\""));
    Engine& engine = run.engine();
    engine.input.skipMode = c.skip;
    engine.sound.game.waveDemo = c.waveDemo;
    engine.sound.switches.soundOn = c.soundOn;
    DwavePlay(engine, 1, "se.wav", false);  // stops the channel first in every case
    StartWave(engine, "se.wav", false);
    const std::vector<std::string> started = {"ch1 play loop=0 att=0 file=se.wav", "ch1 stop",
                                              "ch1 play loop=0 att=0 file=se.wav",
                                              "wave play loop=0 att=0 file=se.wav"};
    const std::vector<std::string> silent = {"ch1 play loop=0 att=0 file=se.wav", "ch1 stop"};
    EXPECT_EQ(game.Actions(), c.starts ? started : silent) << c.skip << c.waveDemo << c.soundOn;
  }
}

// Skip mode is turned on only after the script has ended, so it affects just the fade that
// StopMusic runs. The 800 ms of bgmfadeout become 800 / 8 = 100 ms, and the log may show up to 15
// ms more.
TEST(SoundVoices, FadesRunEightTimesFasterInSkipMode) {
  VoiceGame game;
  ScriptRun run = game.Run(GameScript("bgmfadeout 800", "bgm \"se.wav\""));
  ASSERT_EQ(run.exitStatus, 0) << run.ErrorMessage();
  run.engine().input.skipMode = true;
  StopMusic(run.engine());
  const auto log = game.Log();
  // Entry 0 is the play line of the music, so the fade is entry 1.
  EXPECT_EQ(game.Actions().at(1), "music fade to=100 ms=100");
  const int length = TimeOf(log, "music volume att=100") - TimeOf(log, "music fade");
  EXPECT_GE(length, 100);
  EXPECT_LE(length, 115);
}

// With the CD switched off, CdPlay starts nothing but still records the track in the saved state.
// Switching the CD on then plays track 2 from that record, looping as requested, and switching it
// off again stops it.
TEST(SoundVoices, CdTrackWaitsForTheCdSwitch) {
  SoundGame game;
  game.dir.Write("cd/track02.wav", WavBytes({.frames = 44100}));
  ScriptRun run = game.Run(GameScript("", ""));
  Engine& engine = run.engine();
  HandleMenuCommand(engine, menu::kCdOff);
  CdPlay(engine, 2, true);
  EXPECT_TRUE(game.Actions().empty());
  EXPECT_EQ(engine.sound.saved.cdTrack, 2);
  HandleMenuCommand(engine, menu::kCdOn);
  HandleMenuCommand(engine, menu::kCdOff);
  EXPECT_EQ(game.Actions(), (std::vector<std::string>{"cd play loop=1 att=0 file=2", "cd stop"}));
}

}  // namespace
