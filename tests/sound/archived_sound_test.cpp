// Sounds and movies packed in archive subfolders, the way games ship voices, effects and music:
// every command that plays a file finds it by the name a loose file would have, whatever the
// archive's compression or prefix.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/encoded_sound.h"
#include "support/movies.h"
#include "support/pack_tool.h"
#include "support/sound_game.h"
#include "support/wav_bytes.h"

namespace {

// Turns one table of commands into a test of the whole path from packing to playing. For each
// packing, the table's files are written to a folder, packed into one archive and deleted, and
// then each command runs as its own small script. The first action in the audio log must equal the
// line in the table. Commands and packings are separate tables, so a new row in either is tried
// against all of the other.
struct Command {
  const char* script;   // the game's body
  const char* file;     // the file it plays, under the packed folder
  std::string content;  // made at test time
  const char* logLine;  // the audio log line that shows it started
};

const std::vector<Command>& Commands() {
  // Built on the first call and then shared, so the sounds and movies are not encoded again for
  // each packing. Rows may name the same file, as the five for se/hit.wav do, but must then give
  // the same content, since all files are written before any command runs. The log line keeps the
  // script's own spelling: SE\HIT.WAV is logged that way though the packed file is se/hit.wav.
  static const std::vector<Command> commands = {
      {"wave \"se\\hit.wav\"", "se/hit.wav", WavBytes({.frames = 4410}),
       "wave play loop=0 att=0 file=se\\hit.wav"},
      {"waveloop \"se\\hit.wav\"", "se/hit.wav", WavBytes({.frames = 4410}),
       "wave play loop=1 att=0 file=se\\hit.wav"},
      {"dwave 1,\"se\\hit.wav\"", "se/hit.wav", WavBytes({.frames = 4410}),
       "ch1 play loop=0 att=0 file=se\\hit.wav"},
      {"dwaveloop 2,\"se/hit.wav\"", "se/hit.wav", WavBytes({.frames = 4410}),
       "ch2 play loop=1 att=0 file=se/hit.wav"},
      {"dwaveload 3,\"SE\\HIT.WAV\":dwaveplay 3", "se/hit.wav", WavBytes({.frames = 4410}),
       "ch3 play loop=0 att=0 file=SE\\HIT.WAV"},
      {"dwave 4,\"se\\rain.ogg\"", "se/rain.ogg", EncodedSound(SoundCodec::OggVorbis, 0.2),
       "ch4 play loop=0 att=0 file=se\\rain.ogg"},
      {"v0001", "voice/0001.wav", WavBytes({.frames = 4410}),
       "wave play loop=0 att=0 file=voice\\0001.wav"},
      {"dv0001", "voice/0001.wav", WavBytes({.frames = 4410}),
       "ch0 play loop=0 att=0 file=voice\\0001.wav"},
      {"mv0001", "voice/0001.mp3", EncodedSound(SoundCodec::Mp3, 0.2),
       "music play loop=0 att=0 file=voice\\0001.mp3"},
      {"mp3 \"bgm\\theme.mp3\"", "bgm/theme.mp3", EncodedSound(SoundCodec::Mp3, 0.2),
       "music play loop=0 att=0 file=bgm\\theme.mp3"},
      {"bgm \"bgm\\theme.ogg\"", "bgm/theme.ogg", EncodedSound(SoundCodec::OggVorbis, 0.2),
       "music play loop=1 att=0 file=bgm\\theme.ogg"},
      {"play \"bgm\\song.mid\"", "bgm/song.mid", OneNoteMidi(100),
       "midi play loop=1 att=0 file=bgm\\song.mid"},
      {"playonce \"*2\"", "cd/track02.wav", WavBytes({.frames = 4410}),
       "cd play loop=0 att=0 file=2"},
      {"loopbgm \"bgm\\loop.wav\",\"bgm\\loop.wav\"", "bgm/loop.wav", WavBytes({.frames = 4410}),
       "ch50 play loop=0 att=0 file=bgm\\loop.wav"},
      {"mpegplay \"movie\\op.avi\",1", "movie/op.avi", TestMovieBytes("avi"),
       "movie play loop=0 att=0 file=movie\\op.avi"},
      {"movie \"movie\\op.mpg\",async", "movie/op.mpg", TestMovieBytes("mpg"),
       "movie play loop=0 att=0 file=movie\\op.mpg"},
  };
  return commands;
}

// How the folder is packed, and the define line that reads the result.
struct Packing {
  // Ends the test's name, so it must be unique among the packings and hold only letters, digits or
  // underscores.
  const char* name;
  const char* options;
  const char* define;
};

class SoundArchived : public testing::TestWithParam<Packing> {};

TEST_P(SoundArchived, EveryCommandPlaysFilesFromArchiveSubfolders) {
  const Packing& packing = GetParam();
  SoundGame game;
  for (const Command& command : Commands())
    game.dir.Write(std::string("src/") + command.file, command.content);
  ASSERT_EQ(RunPack(game.dir, std::string(packing.options) + " arc.vpk src").status, 0);
  // With the loose copies gone, the sounds can come only from the archive.
  std::filesystem::remove_all(game.dir.Path() + "/src");
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.script);
    const ScriptRun run =
        game.Run(GameScript(packing.define, std::string(command.script) + "\nwait 100"));
    // A script error ends the test for this packing, while a wrong log line below lets the
    // remaining commands run.
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const auto actions = game.Actions();
    // Calling front() on an empty list is undefined, so a silent command has to stop here.
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), command.logLine);
  }
}

// Options and define line belong together: prefix 1 is read through vp2 and prefix 2 through vp3,
// so change them as a pair.
INSTANTIATE_TEST_SUITE_P(
    Packings, SoundArchived,
    testing::Values(Packing{"Chosen", "create", "vpk"},
                    Packing{"Stored", "create --compress none --prefix 1", "vp2"},
                    Packing{"Lzss", "create --compress lzss --prefix 2", "vp3"},
                    Packing{"Flat", "create --flat", "arc \"arc.vpk|veskunarc.dll\""}),
    [](const testing::TestParamInfo<Packing>& info) { return std::string(info.param.name); });

}  // namespace
