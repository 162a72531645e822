// The engine's own MIDI reader: what it hands the synthesiser for malformed files made here,
// and that a looping malformed file neither hangs the game nor stops it.
#include <gtest/gtest.h>

#include "sound/midi_file.h"
#include "support/encoded_sound.h"
#include "support/sound_game.h"

namespace {

std::string BigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
  return out;
}

std::string Header(uint32_t tracks, uint32_t format = 1) {
  return "MThd" + BigEndian(6, 4) + BigEndian(format, 2) + BigEndian(tracks, 2) + BigEndian(480, 2);
}

std::string Track(const std::string& events) {
  return "MTrk" + BigEndian(static_cast<uint32_t>(events.size()), 4) + events;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

const std::string kEnd = Bytes({0x00, 0xFF, 0x2F, 0x00});
// Middle C for one beat (480 ticks).
const std::string kNote = Bytes({0x00, 0x90, 0x3C, 0x60, 0x83, 0x60, 0x80, 0x3C, 0x00});

std::string Tempo(uint32_t microseconds) {
  return Bytes({0x00, 0xFF, 0x51, 0x03}) + BigEndian(microseconds, 3);
}

struct MidiCase {
  const char* name;
  std::string file;
  std::optional<std::string> checked;  // nothing: refused
};

std::vector<MidiCase> Cases() {
  std::string manyTracks = Header(200);
  for (int i = 0; i < 200; ++i) manyTracks += Track(kNote + kEnd);
  return {
      {"a well-formed file is kept", OneNoteMidi(600), OneNoteMidi(600)},
      // 22 bytes: a header and an empty track with no end.
      {"an empty track gets an end a beat on", Header(1) + Track(""),
       Header(1) + Track(Bytes({0x83, 0x60, 0xFF, 0x2F, 0x00}))},
      {"a short song lasts a beat",
       Header(1) + Track(Bytes({0x00, 0x90, 0x3C, 0x60, 0x10, 0x80, 0x3C, 0x00}) + kEnd),
       Header(1) + Track(Bytes({0x00, 0x90, 0x3C, 0x60, 0x10, 0x80, 0x3C, 0x00, 0x83, 0x50, 0xFF,
                                0x2F, 0x00}))},
      {"a tempo of zero is slowed", Header(1) + Track(Tempo(0) + kNote + kEnd),
       Header(1) + Track(Tempo(1000) + kNote + kEnd)},
      {"an ordinary tempo is kept", Header(1) + Track(Tempo(500000) + kNote + kEnd),
       Header(1) + Track(Tempo(500000) + kNote + kEnd)},
      {"a missing end is added", Header(1) + Track(kNote), Header(1) + Track(kNote + kEnd)},
      {"events after the end are dropped", Header(1) + Track(kNote + kEnd + kNote),
       Header(1) + Track(kNote + kEnd)},
      {"the header's count is the tracks present", Header(65535) + Track(kNote + kEnd),
       Header(1) + Track(kNote + kEnd)},
      {"other chunks are left out",
       Header(1) + "XFIR" + BigEndian(2, 4) + "ab" + Track(kNote + kEnd),
       Header(1) + Track(kNote + kEnd)},
      {"an event cut off ends the track", Header(1) + Track(kNote + Bytes({0x00, 0x90, 0x3C})),
       Header(1) + Track(kNote + kEnd)},
      {"a huge sysex ends the track",
       Header(1) + Track(kNote + Bytes({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0x01})),
       Header(1) + Track(kNote + kEnd)},
      {"running status without a status", Header(1) + Track(Bytes({0x00, 0x3C, 0x60}) + kEnd),
       std::nullopt},
      {"a data byte above 127", Header(1) + Track(Bytes({0x00, 0x90, 0x3C, 0xE0}) + kEnd),
       std::nullopt},
      {"a delta time of five bytes",
       Header(1) + Track(Bytes({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x60}) + kEnd),
       std::nullopt},
      {"huge delta times",
       Header(1) + Track(Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x60, 0xFF, 0xFF, 0xFF, 0x7F,
                                0x80, 0x3C, 0x00}) +
                         kEnd),
       std::nullopt},
      {"more tracks than the synthesiser takes", manyTracks, std::nullopt},
      {"no track", Header(0), std::nullopt},
      {"format 3", Header(1, 3) + Track(kNote + kEnd), std::nullopt},
      {"a header longer than the file", "MThd" + BigEndian(100, 4) + std::string(6, '\0'),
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

}  // namespace
