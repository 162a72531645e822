// Finding sound files: loose or in an archive, the missing-file error and its silence, the
// extensions each route accepts, bad files, and the volume commands' checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive_fixture.h"
#include "sound/sound_state.h"
#include "support/sound_game.h"
#include "support/wav_bytes.h"

namespace {

// One member is LZSS-packed and the other stored, so both forms have to be readable as sound. The
// script asks for BGM/M.WAV while the archive holds bgm\m.wav: the lookup must ignore case and
// slash direction, yet the log keeps the script's spelling.
TEST(SoundFiles, SoundsPlayFromArchives) {
  SoundGame game;
  game.dir.Write("arc.vpk", ArchiveBytes({Lzss("se\\hit.wav", WavBytes({})),
                                          Stored("bgm\\m.wav", WavBytes({.frames = 44100}))}));
  const ScriptRun run =
      game.Run(GameScript("vpk", "dwave 4,\"se\\hit.wav\"\nbgm \"BGM/M.WAV\"\nwait 100"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(game.Actions(),
            (std::vector<std::string>{"ch4 play loop=0 att=0 file=se\\hit.wav",
                                      "music play loop=1 att=0 file=BGM/M.WAV", "ch4 end"}));
}

TEST(SoundFiles, MissingAndRefusedFilesReportOrStaySilent) {
  struct Case {
    const char* define;
    const char* command;
    const char* message;  // empty: the game goes on silently
  };
  // The outcome depends on the route and the extension as well as on whether the file exists.
  // a.ogg is there, yet wave and dwaveload report that it cannot be opened, while dwave accepts
  // the extension and stays silent about the bad content. nodv quiets dwave for a missing file but
  // not dwaveload.
  const Case cases[] = {
      {"", "dwave 1,\"none.wav\"", "ファイルnone.wavを開けません。"},
      {"", "wave \"none.wav\"", "ファイルnone.wavを開けません。"},
      {"", "bgm \"none.mp3\"", "ファイルnone.mp3を開けません。"},
      {"", "play \"none.mid\"", "ファイルnone.midを開けません。"},
      {"", "loopbgm \"none.wav\",\"a.wav\"", "ファイルnone.wavを開けません。"},
      {"noloaderror", "dwave 1,\"none.wav\":wave \"none.wav\":bgm \"none.mp3\"", ""},
      {"nodv", "dwave 1,\"none.wav\"", ""},
      {"nodv", "dwaveload 1,\"none.wav\"", "ファイルnone.wavを開けません。"},
      {"", "dwaveload 1,\"a.ogg\"", "ファイルa.oggを開けません。"},
      {"", "wave \"a.ogg\"", "ファイルa.oggを開けません。"},
      {"", "dwave 1,\"a.ogg\":dwave 2,\"a.OGG\":dwave 3,\"junk.wav\":dwave 60,\"a.wav\"", ""},
      {"", "dwave 1,\"wide.wav\":dwave 2,\"slow.wav\":chvol 70,3:dwavestop -1", ""},
      {"", "voicevol 101", "ボリュームは０～１００です。"},
      {"", "bgmvol -1", "ボリュームは０～１００です。"},
      {"", "getsevol $1", "getsevolの第一引数は数字変数です。"},
      {"", "getmp3vol 1", "getbgmvolの第一引数は数字変数です。"},
      {"", "getcdvol $1", "getcdvolの第一引数は数字変数です。"},
  };
  for (const Case& c : cases) {
    SoundGame game;
    game.dir.Write("a.wav", WavBytes({}));
    // Only the first four bytes look like an Ogg stream. This file and a.OGG below stay separate
    // only on a file system that tells case apart.
    game.dir.Write("a.ogg", "OggS but not really");
    game.dir.Write("a.OGG", WavBytes({}));
    game.dir.Write("junk.wav", std::string(1000, '\x7f'));
    game.dir.Write("wide.wav", WavBytes({.frames = 2, .channels = 60000}));
    // At one frame a second, these 100 frames claim to last 100 seconds.
    game.dir.Write("slow.wav", WavBytes({.frames = 100, .rate = 1}));
    const ScriptRun run = game.Run(GameScript(c.define, c.command));
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.command;
  }
}

// The plugin is registered for RSW, and both hit.rsw from the archive and loose.RSW from the
// folder must reach it, so the extension matches in either case. The second run registers the
// plugin again but plays an extension it was not given, which must still be refused.
TEST(SoundFiles, ConverterPluginsTakeTheExtensionsTheRoutesRefuse) {
  SoundGame game;
  // The sample converter resamples a PCM WAV to 22,050 Hz: the half-second keeps its length.
  const std::string source = WavBytes({.frames = 22050});
  game.dir.Write("arc.vpk", ArchiveBytes({Stored("se\\hit.rsw", source)}));
  game.dir.Write("loose.RSW", source);
  game.dir.Write("other.xyz", source);
  std::filesystem::copy_file(std::string(VESK_SAMPLE_PLUGINS) + "/resample.so",
                             game.dir.Path() + "/resample.so");
  // The script names a .dll while the folder holds resample.so, so the loader has to map one name
  // to the other.
  const std::string library = "resample.dll";
  const ScriptRun run =
      game.Run(GameScript("vpk:soundpressplgin \"" + library + "|RSW\"",
                          "dwave 1,\"se\\hit.rsw\"\nwave \"loose.RSW\"\nwait 1000"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const auto log = game.Log();
  EXPECT_EQ(game.Actions(), (std::vector<std::string>{"ch1 play loop=0 att=0 file=se\\hit.rsw",
                                                      "wave play loop=0 att=0 file=loose.RSW",
                                                      "ch1 end", "wave end"}));
  // 22,050 frames at 44,100 Hz last 500 ms, and the accepted range is 495 to 515 ms.
  EXPECT_NEAR(TimeOf(log, "ch1 end") - TimeOf(log, "ch1 play"), 505, 10);
  const ScriptRun refused =
      game.Run(GameScript("soundpressplgin \"" + library + "|rsw\"", "dwave 1,\"other.xyz\""));
  EXPECT_EQ(refused.ErrorMessage(), "ファイルother.xyzを開けません。");
}

TEST(SoundFiles, VolumesAreStoredAsAttenuationsAndReadBack) {
  const ScriptRun run = RunScript(GameScript(
      "defvoicevol 70", "sevol 35:bgmvol 0\ngetvoicevol %1:getsevol %2:getbgmvol %3:getmp3vol %4"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 70);
  EXPECT_EQ(run.Num(2), 35);
  EXPECT_EQ(run.Num(3), 0);
  EXPECT_EQ(run.Num(4), 0);
  // Levels are kept as 100 minus the volume, so sevol 35 is stored as 65 and getsevol turns it
  // back into 35.
  EXPECT_EQ(run.engine().sound.game.levels.effect, 65);
}

}  // namespace
