// The volume commands and their gets, the CD volume commands, dsound and soundpressplgin.
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "sound/cd.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_commands.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

namespace {

constexpr std::size_t kMaxSoundPress = 50;

// A volume operand 0..100 as an attenuation.
int ReadVolume(Engine& engine) {
  const int volume = ReadNumber(engine);
  if (volume < 0 || volume > 100) ErrorBox(engine, kErrorCaption, "ボリュームは０～１００です。");
  // Levels are kept as attenuation: volume 100 gives 0, volume 30 gives 70.
  return 100 - volume;
}

void VoiceVolCommand(Engine& engine) {
  // Stored as well as applied, because PlayChannel sets channel 0 to this level again at each
  // start.
  engine.sound.game.levels.voice = ReadVolume(engine);
  SetChannelVolume(engine, kVoiceChannel, engine.sound.game.levels.voice);
}

// sevol sets channels 1-49; defsevol also the two-part channels.
void EffectVolCommand(Engine& engine, int lastChannel) {
  const int attenuation = ReadVolume(engine);
  engine.sound.game.levels.effect = attenuation;
  // PlayChannel reapplies the effect level on 1-49 but not on 50 and 51, so this command changes
  // those two only when lastChannel reaches them.
  for (int channel = 1; channel <= lastChannel; ++channel)
    SetChannelVolume(engine, channel, attenuation);
}

void MusicVolCommand(Engine& engine) {
  const int attenuation = ReadVolume(engine);
  engine.sound.game.levels.musicCurrent = attenuation;
  SetMusicAttenuation(engine, attenuation);
  // With current and setting equal, ducking has nothing to restore. At volume 80 both are 20; with
  // bgmdownmode on, a voice drives the current one up to 60 (volume 40) in steps of 2, and it
  // returns to 20 afterwards.
  engine.sound.game.levels.musicSetting = attenuation;
}

// The member pointer picks the level to read; the subtraction undoes the one in ReadVolume, so
// attenuation 70 reads back as 30.
void GetLevel(Engine& engine, const char* message, int SoundLevels::*level) {
  const int variable = ReadNumVarTarget(engine, message);
  SetNumVar(engine, variable, 100 - engine.sound.game.levels.*level);
}

// The music's level of the moment: while a voice ducks it, the ducked level.
void GetMusicVolCommand(Engine& engine) {
  GetLevel(engine, "getbgmvolの第一引数は数字変数です。", &SoundLevels::musicCurrent);
}

void GetCdVolCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "getcdvolの第一引数は数字変数です。");
  // No conversion to 0..100: the script gets mixer units 0..65535, the same as setcdvol takes.
  SetNumVar(engine, variable, GetCdVolume(engine));
}

void SoundPressCommand(Engine& engine) {
  std::string entry;
  ReadString(engine, entry);
  auto& list = engine.sound.game.soundPressList;
  // Tested before adding, so 50 entries fit and the 51st raises the error box.
  if (list.size() >= kMaxSoundPress)
    ErrorBox(engine, kErrorCaption, "Sound press plug-in設定が多すぎます。");
  list.push_back(AsciiLower(entry));
}

void RestoreCdVolCommand(Engine& engine) {
  // -1 means no volume is remembered, as resetcdrestorevol leaves it; the CD level then stays as
  // it is.
  if (engine.sound.game.cdRestoreVolume != -1)
    SetCdVolume(engine, engine.sound.game.cdRestoreVolume);
}

// Shows the CD drive the player chose.
void TestfuncCommand(Engine& engine) {
  // The timer is off while the box is open and starts again once it closes.
  engine.platform.StopTimer();
  engine.platform.ShowMessageBox("testfunc:", SjisToUtf8(SelectedCdDrive(engine)),
                                 MessageBoxStyle::Ok, MessageBoxIcon::None);
  engine.platform.StartTimer(10);
}

// The last string gives the operands the handler reads: n a number, v a numeric variable, s a
// string, empty for none. Keep it in line with the handler's reads.
const CommandRow kRows[] = {
    {"defvoicevol", true, VoiceVolCommand, "n"},
    {"voicevol", false, VoiceVolCommand, "n"},
    {"defsevol", true, [](Engine& e) { EffectVolCommand(e, kLoopChannel); }, "n"},
    {"sevol", false, [](Engine& e) { EffectVolCommand(e, kIntroChannel - 1); }, "n"},
    {"defmp3vol", true, MusicVolCommand, "n"},
    {"defbgmvol", true, MusicVolCommand, "n"},
    {"mp3vol", false, MusicVolCommand, "n"},
    {"bgmvol", false, MusicVolCommand, "n"},
    {"getvoicevol", false,
     [](Engine& e) { GetLevel(e, "getvoicevolの第一引数は数字変数です。", &SoundLevels::voice); },
     "v"},
    {"getsevol", false,
     [](Engine& e) { GetLevel(e, "getsevolの第一引数は数字変数です。", &SoundLevels::effect); },
     "v"},
    {"getmp3vol", false, GetMusicVolCommand, "v"},
    {"getbgmvol", false, GetMusicVolCommand, "v"},
    {"delbgmvol", true, [](Engine& e) { e.sound.game.musicSliderDisabled = true; }, ""},
    {"bgmdownmode", false, [](Engine& e) { e.sound.game.bgmDownMode = ReadNumber(e); }, "n"},
    {"voltest", false, [](Engine&) {}, ""},
    {"dsound", true, OpenSoundDevice, ""},
    {"soundpressplgin", true, SoundPressCommand, "s"},
    {"cdfadeout", false, [](Engine& e) { e.sound.game.cdFadeOutMs = ReadNumber(e); }, "n"},
    {"getcdvol", false, GetCdVolCommand, "v"},
    {"setcdvol", false, [](Engine& e) { SetCdVolume(e, ReadNumber(e)); }, "n"},
    {"setcdrestorevol", false, [](Engine& e) { e.sound.game.cdRestoreVolume = ReadNumber(e); },
     "n"},
    {"resetcdrestorevol", false, [](Engine& e) { e.sound.game.cdRestoreVolume = -1; }, ""},
    {"restorecdvol", false, RestoreCdVolCommand, ""},
    {"testfunc", false, TestfuncCommand, ""},
};

}  // namespace

// The span points at the static table, so it stays valid for the whole run.
std::span<const CommandRow> LevelCommandRows() {
  return kRows;
}
