// The settings dialogs: the volume dialog moves the sound levels while its sliders move, the
// text-speed and auto-speed dialogs set a speed within the script's slider range, and the CD
// drive dialog picks the drive CD audio plays from.
#include "ui/settings_dialogs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/os.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "text/text_state.h"
#include "ui/menu_table.h"

namespace {

// The voice on channel 0, the effects on 1-49, the music on 50 and 51; while the dialog is open
// the music level follows only where no voice ducks it.
void ApplyLevels(Engine& engine, const std::vector<int>& values, bool closing) {
  SoundLevels& levels = engine.sound.game.levels;
  levels.voice = values[0];
  levels.effect = values[1];
  const bool musicSlider = !engine.sound.game.musicSliderDisabled;
  const int music = musicSlider ? values[2] : levels.musicSetting;
  SetChannelVolume(engine, kIntroChannel, music);
  SetChannelVolume(engine, kLoopChannel, music);
  SetChannelVolume(engine, kVoiceChannel, levels.voice);
  for (int channel = 1; channel < kIntroChannel; ++channel)
    SetChannelVolume(engine, channel, levels.effect);
  if (closing || !engine.sound.run.mediaVoiceMode || engine.sound.movie.active) {
    levels.musicSetting = music;
    SetMusicAttenuation(engine, music);
  }
}

void VolumeDialog(Engine& engine) {
  const SoundLevels& levels = engine.sound.game.levels;
  const bool musicSlider = !engine.sound.game.musicSliderDisabled;
  SliderDialog dialog{"volume", "ボリュームの設定", {}};
  dialog.sliders = {
      {"voice", "ボイス", "大", "小", 0, 100, levels.voice, true, true},
      {"effect", "効果音", "大", "小", 0, 100, levels.effect, true, true},
      {"bgm", "ＢＧＭ", "大", "小", 0, 100, levels.musicSetting, musicSlider, true},
  };
  const std::vector<int> closed = engine.platform.RunSliderDialog(
      dialog, [&](const std::vector<int>& values) { ApplyLevels(engine, values, false); });
  ApplyLevels(engine, closed, true);
}

// A speed slider over [low, high] (either order), fast at its left end; `value` is clamped into
// the range on opening and takes the closing position.
int SpeedDialog(Engine& engine, std::string name, std::string caption, std::string label, int low,
                int high, int& value) {
  if (low > high) std::swap(low, high);
  value = std::clamp(value, low, high);
  SliderDialog dialog{std::move(name), std::move(caption), {}};
  dialog.sliders = {{"speed", std::move(label), "速い", "遅い", low, high, value, true, false}};
  value = engine.platform.RunSliderDialog(dialog, [](const std::vector<int>&) {})[0];
  return value;
}

void CdDriveDialog(Engine& engine) {
  ChoiceDialog dialog{"cddrive", "ＣＤドライブ選択", {"デフォルト"}, 0};
  for (const std::string& drive : CdDrives()) {
    if (Utf8ToSjis(drive) == engine.sound.game.cdDrive)
      dialog.selected = static_cast<int>(dialog.entries.size());
    dialog.entries.push_back(drive);
  }
  const std::optional<int> chosen = engine.platform.RunChoiceDialog(dialog);
  if (!chosen) return;
  engine.sound.game.cdDrive =
      *chosen == 0 ? "" : Utf8ToSjis(dialog.entries[static_cast<size_t>(*chosen)]);
}

}  // namespace

void RunSettingsDialog(Engine& engine, int menuId) {
  PlayerWait guard(engine.platform);
  switch (menuId) {
    case menu::kWaveVolume:
      VolumeDialog(engine);
      break;
    case menu::kTextSpeed: {
      TextGameSettings& game = engine.text.game;
      int& speed = engine.text.window.textSpeed;
      game.speedValues[0] = SpeedDialog(engine, "textspeed", "文字表示設定", "表示速度",
                                        game.sliderMin, game.sliderMax, speed);
      break;
    }
    case menu::kAutoSpeed: {
      TextGameSettings& game = engine.text.game;
      SpeedDialog(engine, "autospeed", "オートモード速度設定", "オートモード速度",
                  game.autoSliderMin, game.autoSliderMax, game.autoTime);
      break;
    }
    case menu::kCdDrive:
      CdDriveDialog(engine);
      break;
    default:
      break;
  }
}
