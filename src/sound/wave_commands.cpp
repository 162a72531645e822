// wave, waveloop, wavestop, the dwave family, chvol and nodv.
#include <algorithm>
#include <cstdint>

#include "script/lexer.h"
#include "sound/channels.h"
#include "sound/dwave.h"
#include "sound/sound_commands.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

namespace {

// Handles both wave and waveloop; an empty file name stops the current sound instead of starting
// one.
void WaveCommand(Engine& engine, bool loop) {
  std::string name;
  ReadString(engine, name);
  // The sound now belongs to the script and not to a "v" word, so CutClickVoice must no longer
  // stop it on a click.
  engine.sound.run.waveVoice = false;
  if (name.empty())
    StopWave(engine);
  else
    StartWave(engine, name, loop);
}

// "channel, file"; the channel is checked after both operands are read.
std::pair<int, std::string> ReadChannelAndFile(Engine& engine) {
  // Both operands are consumed even for a bad channel, so the script position ends up behind the
  // whole command.
  const int channel = ReadNumber(engine);
  ExpectComma(engine);
  std::string name;
  ReadString(engine, name);
  return {channel, name};
}

void DwaveCommand(Engine& engine, bool loop) {
  auto [channel, name] = ReadChannelAndFile(engine);
  // Only the looping form clears the voice mark, and it does so before the channel check, so a bad
  // channel clears it too.
  if (loop) engine.sound.run.waveVoice = false;
  // An invalid channel makes the command do nothing further, without an error.
  if (!ValidChannel(channel)) return;
  if (name.empty())
    StopChannel(engine, channel);
  else
    DwavePlay(engine, channel, name, loop);
}

// Follows the same rules as DwaveCommand, but only loads the sound; DwavePlayCommand can start it
// later by channel number alone.
void DwaveLoadCommand(Engine& engine) {
  auto [channel, name] = ReadChannelAndFile(engine);
  if (!ValidChannel(channel)) return;
  if (name.empty())
    StopChannel(engine, channel);
  else
    DwaveLoad(engine, channel, name);
}

void DwavePlayCommand(Engine& engine, bool loop) {
  const int channel = ReadNumber(engine);
  if (ValidChannel(channel)) PlayChannel(engine, channel, loop);
}

void DwaveStopCommand(Engine& engine) {
  const int channel = ReadNumber(engine);
  if (ValidChannel(channel)) StopChannel(engine, channel);
}

// 100 - volume, unchecked as scripts give it, but kept within the 32-bit range: attenuations
// beyond 0..100 play at full volume or not at all.
int AttenuationOfVolume(int volume) {
  // The subtraction is done in 64 bits because 100 minus the lowest int, 2147483748, does not fit
  // in 32; the clamp then gives 2147483647. An ordinary volume of 30 gives 70.
  const int64_t attenuation = int64_t{100} - volume;
  return static_cast<int>(std::clamp<int64_t>(attenuation, INT32_MIN, INT32_MAX));
}

void ChvolCommand(Engine& engine) {
  const int channel = ReadNumber(engine);
  ExpectComma(engine);
  const int volume = ReadNumber(engine);
  if (!ValidChannel(channel)) return;
  // A volume of -1 is a stop request; without this case it would become attenuation 101. A volume
  // of 80 sets attenuation 20.
  if (volume == -1)
    StopChannel(engine, channel);
  else
    SetChannelVolume(engine, channel, AttenuationOfVolume(volume));
}

// The last field lists the operands in the order in which the handler reads them, n for a number
// and s for a string, so a change to a handler's reads needs the same change here.
const CommandRow kRows[] = {
    {"wave", false, [](Engine& e) { WaveCommand(e, false); }, "s"},
    {"waveloop", false, [](Engine& e) { WaveCommand(e, true); }, "s"},
    {"wavestop", false, StopWave, ""},
    {"dwave", false, [](Engine& e) { DwaveCommand(e, false); }, "ns"},
    {"dwaveloop", false, [](Engine& e) { DwaveCommand(e, true); }, "ns"},
    {"dwaveload", false, DwaveLoadCommand, "ns"},
    {"dwaveplay", false, [](Engine& e) { DwavePlayCommand(e, false); }, "n"},
    {"dwaveplayloop", false, [](Engine& e) { DwavePlayCommand(e, true); }, "n"},
    {"dwavestop", false, DwaveStopCommand, "n"},
    {"chvol", false, ChvolCommand, "nn"},
    {"nodv", true, [](Engine& e) { e.sound.game.noDv = true; }, ""},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole process.
std::span<const CommandRow> WaveCommandRows() {
  return kRows;
}
