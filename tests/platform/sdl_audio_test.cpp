// The vesk program in the real window plays sound through the SDL audio device: SDL's disk
// driver captures the output, which is not silent while a sound or a MIDI song plays; without any
// device the sounds still run their time. Skipped without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "support/encoded_sound.h"
#include "support/test_game.h"
#include "support/wav_bytes.h"

namespace {

struct CapturedSound {
  const char* name;
  const char* file;
  std::string bytes;
  const char* command;
  float peakAbove;  // 32-bit float stereo frames: the level that shows the sound played
};

// An effect (a square wave at 12000/32768) and a MIDI note, which the synthesiser renders on its
// own thread for the device's callback.
TEST(SdlAudio, DiskDriverCapturesTheSoundThatPlays) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  const CapturedSound cases[] = {
      {"effect", "se.wav", WavBytes({.frames = 22050, .level = 12000}), "dwave 1,\"se.wav\"", 0.3f},
      {"MIDI", "a.mid", OneNoteMidi(500), "play \"a.mid\"", 0.01f},
  };
  for (const CapturedSound& c : cases) {
    ScratchDir game;
    game.Write(c.file, c.bytes);
    game.Write("0.txt", std::string("*define\ngame\n*start\n") + c.command + "\nwait 800\nend\n");
    const std::string capture = game.Path() + "/capture.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    const ProgramRun run = RunVesk({"--timeout", "20000", game.Path()});
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    ASSERT_TRUE(game.Exists("capture.raw")) << c.name;
    const std::string bytes = game.Read("capture.raw");
    float peak = 0;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      float sample;
      std::memcpy(&sample, bytes.data() + at, 4);
      peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(bytes.size(), 44100u) << c.name;
    EXPECT_GT(peak, c.peakAbove) << c.name;
  }
}

TEST(SdlAudio, WithoutADeviceSoundsStillEndOnTime) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ScratchDir game;
  game.Write("se.wav", WavBytes({.frames = 4410, .level = 12000}));  // 100 ms
  game.Write("0.txt", "*define\ngame\n*start\ndwave 1,\"se.wav\"\nwait 800\nend\n");
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const ProgramRun run =
      RunVesk({"--timeout", "20000", "--audio-log", game.Path() + "/audio.log", game.Path()});
  unsetenv("SDL_AUDIODRIVER");
  if (run.err.find("cannot start SDL") != std::string::npos) GTEST_SKIP() << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  // The end is noticed before the game ends, about the sound's 100 ms after it began (the output
  // asks for a block ahead, as a device does).
  const std::string log = game.Read("audio.log");
  const size_t end = log.find(" ch1 end");
  ASSERT_NE(end, std::string::npos) << log;
  const size_t play = log.find(" ch1 play");
  const int playedAt = std::stoi(log.substr(0, play));
  const int endedAt = std::stoi(log.substr(log.rfind('\n', end) + 1));
  EXPECT_GE(endedAt - playedAt, 70) << log;
}

}  // namespace
