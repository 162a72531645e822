// The settings dialogs opened from the menu, answered by scripted slider moves and choices.
#include <gtest/gtest.h>

#include "sound/sound_state.h"
#include "support/script_runner.h"
#include "text/text_state.h"
#include "ui_test_run.h"

namespace {

TEST(SettingsDialogsTest, VolumeDialogSetsTheLevelsAndDelbgmvolKeepsTheMusic) {
  // The effect slider is not moved, so its level must still be 0 afterwards.
  const std::string input = "menu DWAVEVOLUME\nslider voice 30\nslider bgm 70\nclick 1 1\n";
  ScriptRun run = RunWithInput(GameScript("", "あ@"), input);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.test->platform.ShownDialogs(), std::vector<std::string>{"volume"});
  EXPECT_EQ(run.engine().sound.game.levels.voice, 30);
  EXPECT_EQ(run.engine().sound.game.levels.effect, 0);
  EXPECT_EQ(run.engine().sound.game.levels.musicSetting, 70);
  // Same input with delbgmvol in the *define block: the bgm slider line is still there, but the
  // music level must stay 0 while the voice level is set as before.
  ScriptRun without = RunWithInput(GameScript("delbgmvol", "あ@"), input);
  EXPECT_EQ(without.engine().sound.game.levels.voice, 30);
  EXPECT_EQ(without.engine().sound.game.levels.musicSetting, 0);
}

TEST(SettingsDialogsTest, SpeedDialogsClampIntoTheSliderRange) {
  struct Case {
    const char* define;
    const char* input;
    // slow is speedValues[0]. The text-speed dialog moves it together with textSpeed; the
    // automatic-mode dialog leaves the two at 40 and 20 and changes only autoTime.
    int textSpeed, slow, autoTime;
  };
  // The starting speed 20 lies below 30 and becomes 30, and a slider value of 500 is cut to 80.
  // With automode_time2 an untouched dialog leaves 3000, the third operand, and 250 is kept as it
  // is.
  const Case cases[] = {
      // Opened and closed untouched: the speed moves to the nearest end of the range.
      {"settextspeed 30,80", "menu TEXTSPEED\nclick 1 1\n", 30, 30, 1000},
      {"settextspeed 30,80", "menu TEXTSPEED\nslider speed 55\nclick 1 1\n", 55, 55, 1000},
      {"settextspeed 30,80", "menu TEXTSPEED\nslider speed 500\nclick 1 1\n", 80, 80, 1000},
      {"automode_time2 200,5000,3000", "menu AUTOSPEED\nclick 1 1\n", 20, 40, 3000},
      {"automode_time2 200,5000,3000", "menu AUTOSPEED\nslider speed 250\nclick 1 1\n", 20, 40,
       250},
  };
  for (const Case& c : cases) {
    // settextspeed belongs to the *define block, automode_time2 to the run.
    const std::string command = c.define;
    const bool inDefine = command.starts_with("settextspeed");
    ScriptRun run = RunWithInput(
        GameScript(inDefine ? command : "", (inDefine ? "" : command + "\n") + "あ@"), c.input);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().text.window.textSpeed, c.textSpeed) << c.input;
    EXPECT_EQ(run.engine().text.game.speedValues[0], c.slow) << c.input;
    EXPECT_EQ(run.engine().text.game.autoTime, c.autoTime) << c.input;
  }
}

TEST(SettingsDialogsTest, CdDriveDialogOffersTheDefault) {
  ScriptRun chosen =
      RunWithInput(GameScript("", "あ@"), "menu CDDRIVE\nchoose デフォルト\nclick 1 1\n");
  // Comparing the whole list also shows that no second dialog opened.
  EXPECT_EQ(chosen.test->platform.ShownDialogs(), std::vector<std::string>{"cddrive"});
  EXPECT_EQ(chosen.engine().sound.game.cdDrive, "");
}

}  // namespace
