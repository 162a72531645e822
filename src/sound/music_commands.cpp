// play, playonce, playstop, the mp3/bgm family, loopbgm and stop.
#include "script/lexer.h"
#include "sound/cd.h"
#include "sound/music.h"
#include "sound/sound_commands.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

namespace {

// A name starting with '*' selects a CD track: "*3" calls CdPlay with 3. Everything else goes to
// StartMidi, an empty name included.
void PlayCommand(Engine& engine, bool loop) {
  std::string name;
  ReadString(engine, name);
  if (!name.empty() && name[0] == '*')
    CdPlay(engine, AtoiValue(std::string_view(name).substr(1)), loop);
  else
    StartMidi(engine, name, loop);
}

// Stops both outputs, because `play` may have started either one and nothing here records which.
void PlayStopCommand(Engine& engine) {
  CdStop(engine);
  StopMidi(engine);
}

// How a start command of the mp3/bgm family plays its music.
struct MusicStart {
  bool loop;
  int restore;  // 1: restarted after a load
};

// An empty name works as a stop command and leaves musicRestore as it was. Otherwise the flag is
// written after StartMusic has returned, thus after any fades.
void MusicCommand(Engine& engine, MusicStart start) {
  std::string name;
  ReadString(engine, name);
  if (name.empty()) return StopMusic(engine);
  StartMusic(engine, name, start.loop);
  engine.sound.saved.musicRestore = start.restore;
}

void LoopBgmCommand(Engine& engine) {
  std::string intro, loop;
  ReadString(engine, intro);
  ExpectComma(engine);
  // Both operands are read before the intro is tested, so the cursor passes the whole statement
  // even when an empty intro only stops the music.
  ReadString(engine, loop);
  if (intro.empty()) return StopTwoPartMusic(engine);
  StartTwoPartMusic(engine, intro, loop);
  engine.sound.saved.musicRestore = 1;
}

// Covers CD, MIDI, wave and media music. Two-part music has its own command, `loopbgmstop`, and is
// not stopped by a call here.
void StopCommand(Engine& engine) {
  CdStop(engine);
  StopMidi(engine);
  StopWave(engine);
  StopMusic(engine);
}

// kOnce and kOnceSaved sound the same and differ only in the restart after a load, which separates
// `mp3` from `mp3save`.
constexpr MusicStart kOnce{false, 0}, kOnceSaved{false, 1}, kLooping{true, 1};

// The mp3 and bgm spellings share handlers and settings, so `bgmfadeout` also affects music
// started by `mp3`. The fade rows only store a time: StartMusic and StopMusic read it at their
// next call, and 0 turns the fade off.
const CommandRow kRows[] = {
    {"play", false, [](Engine& e) { PlayCommand(e, true); }, "s"},
    {"playonce", false, [](Engine& e) { PlayCommand(e, false); }, "s"},
    {"playstop", false, PlayStopCommand, ""},
    {"mp3", false, [](Engine& e) { MusicCommand(e, kOnce); }, "s"},
    {"bgmonce", false, [](Engine& e) { MusicCommand(e, kOnce); }, "s"},
    {"mp3save", false, [](Engine& e) { MusicCommand(e, kOnceSaved); }, "s"},
    {"bgmsave", false, [](Engine& e) { MusicCommand(e, kOnceSaved); }, "s"},
    {"mp3loop", false, [](Engine& e) { MusicCommand(e, kLooping); }, "s"},
    {"bgm", false, [](Engine& e) { MusicCommand(e, kLooping); }, "s"},
    {"mp3stop", false, StopMusic, ""},
    {"bgmstop", false, StopMusic, ""},
    {"mp3fadeout", false, [](Engine& e) { e.sound.game.musicFadeOutMs = ReadNumber(e); }, "n"},
    {"bgmfadeout", false, [](Engine& e) { e.sound.game.musicFadeOutMs = ReadNumber(e); }, "n"},
    {"mp3fadein", false, [](Engine& e) { e.sound.game.musicFadeInMs = ReadNumber(e); }, "n"},
    {"bgmfadein", false, [](Engine& e) { e.sound.game.musicFadeInMs = ReadNumber(e); }, "n"},
    {"loopbgm", false, LoopBgmCommand, "ss"},
    {"loopbgmstop", false, StopTwoPartMusic, ""},
    {"stop", false, StopCommand, ""},
};

}  // namespace

std::span<const CommandRow> MusicCommandRows() {
  return kRows;
}
