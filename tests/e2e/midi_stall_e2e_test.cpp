// End-to-end: a looping MIDI file that once hung the synthesiser, and one that every check
// accepts but that the synthesiser cannot play in real time, leave the headless engine its
// --timeout and its first SIGTERM; a synthesiser that falls behind is stopped with a line on
// stderr and the game goes on.
#include <signal.h>

#include <gtest/gtest.h>

#include <thread>

#include "support/midi_bytes.h"
#include "support/test_game.h"

namespace {

// Generous: the engine needs a few seconds at most, where the hang was forever.
constexpr std::chrono::seconds kBound{20};

// A few million sysex events: one block of the synthesiser takes longer than the bound.
std::vector<NamedMidi> Files() {
  std::vector<NamedMidi> files = HostileMidiFiles();
  files.push_back({"a song too busy to play in real time", BusyMidi(500000)});
  return files;
}

// Plays the file looping, says so, and waits for ever.
void WriteGame(const ScratchDir& game, const std::string& midi) {
  game.Write("x.mid", midi);
  game.Write(
      "0.txt",
      "*define\nglobalon\ngame\n*start\nplay \"x.mid\"\nfilecreate \"started\"\n*l\nwait 100\n"
      "goto *l\n");
}

TEST(MidiStallEndToEnd, TimeoutEndsTheGame) {
  for (const NamedMidi& midi : Files()) {
    ScratchDir game;
    WriteGame(game, midi.file);
    const ProgramRun run =
        FinishVeskWithin(StartVesk({"--headless", "--timeout", "1500", game.Path()}), kBound);
    EXPECT_FALSE(run.killed) << midi.name;
    EXPECT_EQ(run.status, 124) << midi.name << ": " << run.err;
  }
}

TEST(MidiStallEndToEnd, FirstStopSignalEndsTheGame) {
  for (const NamedMidi& midi : Files()) {
    ScratchDir game;
    WriteGame(game, midi.file);
    const StartedVesk started = StartVesk({"--headless", "--timeout", "3600000", game.Path()});
    ASSERT_GT(started.pid, 0);
    for (int i = 0; i < 1000 && !game.Exists("started"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(started.pid, SIGTERM);
    const ProgramRun run = FinishVeskWithin(started, kBound);
    EXPECT_FALSE(run.killed) << midi.name;
    EXPECT_EQ(run.status, 0) << midi.name << ": " << run.err;
    EXPECT_TRUE(game.Exists("gloval.sav")) << midi.name;
  }
}

}  // namespace
