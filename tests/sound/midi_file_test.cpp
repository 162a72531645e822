// The engine's own MIDI reader: what it hands the synthesiser for malformed files made here,
// and that a looping malformed file neither hangs the game nor stops it.
#include <gtest/gtest.h>

#include "sound/midi_file.h"
#include "support/encoded_sound.h"
#include "support/midi_bytes.h"
#include "support/sound_game.h"

namespace {

struct MidiCase {
  const char* name;
  std::string file;
  std::optional<std::string> checked;  // nothing: refused
};

std::vector<MidiCase> Cases() {
  std::string manyTracks = MidiHeader(200);
  for (int i = 0; i < 200; ++i) manyTracks += MidiTrack(kMidiNote + kMidiEnd);
  return {
      {"a well-formed file is kept", OneNoteMidi(600), OneNoteMidi(600)},
      // 22 bytes: a header and an empty track with no end.
      {"an empty track gets an end a beat on", MidiHeader(1) + MidiTrack(""),
       MidiHeader(1) + MidiTrack(MidiBytes({0x83, 0x60, 0xFF, 0x2F, 0x00}))},
      {"a short song lasts a beat",
       MidiHeader(1) +
           MidiTrack(MidiBytes({0x00, 0x90, 0x3C, 0x60, 0x10, 0x80, 0x3C, 0x00}) + kMidiEnd),
       MidiHeader(1) + MidiTrack(MidiBytes({0x00, 0x90, 0x3C, 0x60, 0x10, 0x80, 0x3C, 0x00, 0x83,
                                            0x50, 0xFF, 0x2F, 0x00}))},
      {"a tempo of zero is slowed", MidiHeader(1) + MidiTrack(MidiTempo(0) + kMidiNote + kMidiEnd),
       MidiHeader(1) + MidiTrack(MidiTempo(1000) + kMidiNote + kMidiEnd)},
      {"an ordinary tempo is kept",
       MidiHeader(1) + MidiTrack(MidiTempo(500000) + kMidiNote + kMidiEnd),
       MidiHeader(1) + MidiTrack(MidiTempo(500000) + kMidiNote + kMidiEnd)},
      {"a missing end is added", MidiHeader(1) + MidiTrack(kMidiNote),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"events after the end are dropped",
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd + kMidiNote),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"the header's count is the tracks present",
       MidiHeader(65535) + MidiTrack(kMidiNote + kMidiEnd),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"other chunks are left out",
       MidiHeader(1) + "XFIR" + MidiBigEndian(2, 4) + "ab" + MidiTrack(kMidiNote + kMidiEnd),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"an event cut off ends the track",
       MidiHeader(1) + MidiTrack(kMidiNote + MidiBytes({0x00, 0x90, 0x3C})),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"a huge sysex ends the track",
       MidiHeader(1) + MidiTrack(kMidiNote + MidiBytes({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0x01})),
       MidiHeader(1) + MidiTrack(kMidiNote + kMidiEnd)},
      {"running status without a status",
       MidiHeader(1) + MidiTrack(MidiBytes({0x00, 0x3C, 0x60}) + kMidiEnd), std::nullopt},
      {"a data byte above 127",
       MidiHeader(1) + MidiTrack(MidiBytes({0x00, 0x90, 0x3C, 0xE0}) + kMidiEnd), std::nullopt},
      {"a delta time of five bytes",
       MidiHeader(1) +
           MidiTrack(MidiBytes({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x60}) + kMidiEnd),
       std::nullopt},
      {"huge delta times",
       MidiHeader(1) + MidiTrack(MidiBytes({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x60, 0xFF, 0xFF,
                                            0xFF, 0x7F, 0x80, 0x3C, 0x00}) +
                                 kMidiEnd),
       std::nullopt},
      {"more tracks than the synthesiser takes", manyTracks, std::nullopt},
      {"no track", MidiHeader(0), std::nullopt},
      {"format 3", MidiHeader(1, 3) + MidiTrack(kMidiNote + kMidiEnd), std::nullopt},
      {"a header longer than the file", "MThd" + MidiBigEndian(100, 4) + std::string(6, '\0'),
       std::nullopt},
  };
}

TEST(SoundMidiFile, MalformedFilesAreRepairedOrRefused) {
  for (const MidiCase& c : Cases()) {
    const std::optional<std::string> checked = CheckedMidiFile(c.file);
    EXPECT_EQ(checked, c.checked) << c.name;
    if (checked) {
      EXPECT_EQ(CheckedMidiFile(*checked), checked) << c.name;
    }
  }
}

// Played in a loop, every one of them lets the game go on to its end: the repaired ones play,
// the refused ones are silent.
TEST(SoundMidiFile, LoopingMalformedFilesDoNotHang) {
  for (const MidiCase& c : Cases()) {
    SoundGame game;
    game.dir.Write("x.mid", c.file);
    const ScriptRun run = game.Run(GameScript("", "play \"x.mid\"\nwait 300\nplaystop"));
    ASSERT_FALSE(run.error) << c.name << ": " << run.ErrorMessage();
    const std::vector<std::string> expected =
        c.checked ? std::vector<std::string>{"midi play loop=1 att=0 file=x.mid", "midi stop"}
                  : std::vector<std::string>{};
    EXPECT_EQ(game.Actions(), expected) << c.name;
  }
}

// A song every check accepts but that the synthesiser cannot render in real time is stopped
// once the synthesiser falls behind, with a line on stderr, and the game plays on to its end.
TEST(SoundMidiFile, ASongTooBusyForTheSynthesiserIsStopped) {
  SoundGame game;
  game.dir.Write("x.mid", BusyMidi(10000));
  testing::internal::CaptureStderr();
  const ScriptRun run = game.Run(GameScript("", "play \"x.mid\"\nwait 3000\nplaystop"));
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"midi play loop=1 att=0 file=x.mid", "midi end"}));
  EXPECT_NE(said.find("the MIDI synthesiser fell more than 2 s behind"), std::string::npos) << said;
}

}  // namespace
