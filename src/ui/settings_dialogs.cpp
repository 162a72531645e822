// The settings dialogs: the volume dialog moves the sound levels while its sliders move, the
// text-speed and auto-speed dialogs set a speed within the script's slider range, and the CD
// drive dialog picks the drive CD audio plays from.
#include "ui/settings_dialogs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/encoding.h"
#include "platform/os.h"
#include "shell/engine.h"
#include "ui/menu_table.h"

namespace {

void VolumeDialog(Engine& engine) {
  const VolumeLevels& levels = engine.ui.volume;
  const bool musicSlider = !engine.ui.game.musicSliderDisabled;
  SliderDialog dialog{"volume", "ボリュームの設定", {}};
  dialog.sliders = {
      {"voice", "ボイス", "", "", 0, 100, levels.voice, true, true},
      {"effect", "効果音", "", "", 0, 100, levels.effect, true, true},
      {"bgm", "ＢＧＭ", "", "", 0, 100, levels.music, musicSlider, true},
  };
  auto levelsOf = [&](const std::vector<int>& values) {
    return VolumeLevels{values[0], values[1], musicSlider ? values[2] : levels.music};
  };
  // The levels follow the sliders while they move; the sound subsystem plays at them.
  const std::vector<int> closed = engine.platform.RunSliderDialog(
      dialog, [&](const std::vector<int>& values) { engine.ui.volume = levelsOf(values); });
  engine.ui.volume = levelsOf(closed);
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
    if (Utf8ToSjis(drive) == engine.ui.cdDrive)
      dialog.selected = static_cast<int>(dialog.entries.size());
    dialog.entries.push_back(drive);
  }
  const std::optional<int> chosen = engine.platform.RunChoiceDialog(dialog);
  if (!chosen) return;
  engine.ui.cdDrive = *chosen == 0 ? "" : Utf8ToSjis(dialog.entries[static_cast<size_t>(*chosen)]);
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
      WaitSettings& wait = engine.text.wait;
      SpeedDialog(engine, "autospeed", "オートモード速度設定", "オートモード速度",
                  wait.autoSliderMin, wait.autoSliderMax, wait.autoTime);
      break;
    }
    case menu::kCdDrive:
      CdDriveDialog(engine);
      break;
    default:
      break;
  }
}
