// What self-voicing says while a game plays, read from the speech log: half-width text as the
// script wrote it, and the help text of buttons that show no text of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "sound/sound_state.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "support/ui_fixture.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

struct VoicedRun {
  ScriptRun run;
  std::vector<std::string> said;  // one utterance each, without the times
};

// Runs `body` after `define` with self-voicing on, in a folder with the button pictures.
VoicedRun PlayVoiced(const std::string& define, const std::string& body, const std::string& input) {
  ScratchDir dir;
  WriteButtonPictures(dir);
  dir.Write("0.txt", Sjis("*define\n" + define + "\ngame\n*start\n" + body + "\nend\n"));
  const std::string log = dir.Path() + "/speech.log";
  VoicedRun voiced;
  voiced.run = PlayText(input, [&](Engine& engine) {
    engine.ui.voicing.on = true;
    engine.platform.SpeakInterface(true);
    engine.platform.OpenSpeechLog(log);
  });
  EXPECT_FALSE(voiced.run.error) << voiced.run.ErrorMessage();
  std::istringstream lines(dir.Read("speech.log"));
  for (std::string line; std::getline(lines, line);)
    voiced.said.push_back(line.substr(line.find(' ') + 1));
  return voiced;
}

std::vector<std::string> Said(const std::string& body, const std::string& input) {
  return PlayVoiced("", body, input).said;
}

struct SaidCase {
  const char* name;
  const char* body;
  const char* input;
  const char* said;  // one of the utterances
};

class SelfVoicingSays : public testing::TestWithParam<SaidCase> {};

TEST_P(SelfVoicingSays, WhatThePlayerReads) {
  const SaidCase& c = GetParam();
  const std::vector<std::string> said = Said(c.body, c.input);
  EXPECT_NE(std::find(said.begin(), said.end(), c.said), said.end())
      << testing::PrintToString(said);
}

INSTANTIATE_TEST_SUITE_P(
    Play, SelfVoicingSays,
    testing::Values(
        // Ten cells a line: the sentence wraps inside words and at spaces.
        SaidCase{"WrappedHalfWidthTextKeepsItsSpaces",
                 "setwindow 10,20,10,5,20,22,4,6,0,0,0,#000000,0,0,639,479\n"
                 "「The quick brown fox jumps over the lazy dog.\n@",
                 "click 5 5", "「The quick brown fox jumps over the lazy dog."},
        SaidCase{"TextSpriteButtonSaysItsText",
                 "lsp 1,\":s/20,20,0;#ffffff#ffff00はじめから\",100,100:spbtn 1,7:btntime "
                 "500:btnwait2 %0",
                 "move 105 105", "はじめから"},
        SaidCase{"PictureButtonSaysTheHelpItsHighlightShows",
                 "lsp 1,\":l/2,0,3;btn.bmp\",100,100:lsph 5,\":s/20,20,0;#ffffff#ffff00最初から"
                 "始めます\",0,400:exbtn 1,3,\"P5\":exbtn_d \"C5\":btntime 500:btnwait2 %0",
                 "move 110 110", "最初から始めます"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A menu bar of one menu, 設定, with the volume and text-speed dialogs.
constexpr const char* kSettingsMenu =
    "resetmenu\ninsertmenu \"設定\",sub\ninsertmenu \"文字の速さ\",textspeed,1\n"
    "insertmenu \"音量\",dwavevolume,1";

// The controller alone opens each dialog from the menu bar (Start, the D-pad, A), moves a
// slider (left and right) and closes the dialog; each control is said as it gets the focus.
TEST(PadDialogs, TheMenuBarAndTheSlidersAnswerTheController) {
  const VoicedRun voiced = PlayVoiced(kSettingsMenu, "あ\\",
                                      "pad start\npad dpdown\npad a\n"       // 設定, 音量
                                      "pad dpdown\npad dpleft\npad a\n"      // 効果音 down
                                      "pad start\npad dpdown\npad dpdown\n"  // 文字の速さ
                                      "pad a\npad dpright\npad dpright\npad a\n"
                                      "pad a");
  const Engine& e = voiced.run.engine();
  EXPECT_EQ(e.sound.game.levels.voice, 0);
  EXPECT_EQ(e.sound.game.levels.effect, 5);
  EXPECT_EQ(e.text.game.speedValues[0], 30);
  const std::vector<std::string> expected = {
      "設定", "音量",       "ボリュームの設定。ボイス 100", "効果音 100",  "効果音 95",  "設定",
      "音量", "文字の速さ", "文字表示設定。表示速度 20",    "表示速度 25", "表示速度 30"};
  std::vector<std::string> interface;
  for (const std::string& line : voiced.said)
    if (line != "あ") interface.push_back(line);
  EXPECT_EQ(interface, expected);
}

// B cancels: the slider goes back to where it was when the dialog opened.
TEST(PadDialogs, BCancelsTheDialog) {
  const VoicedRun voiced = PlayVoiced(
      kSettingsMenu, "あ\\", "pad start\npad dpdown\npad dpdown\npad a\npad dpright\npad b\npad a");
  EXPECT_EQ(voiced.run.engine().text.game.speedValues[0], 20);
}

}  // namespace
