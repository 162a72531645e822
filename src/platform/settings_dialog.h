// The settings dialogs as the platform shows them: a caption and a column of sliders (the
// volume, text-speed and auto-speed dialogs), or a list to choose one entry from (the CD drive).
// Texts are UTF-8.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct DialogSlider {
  std::string name;                       // the scripted-input name: voice, effect, bgm, speed
  std::string label;                      // caption beside the slider
  std::string lowEndLabel, highEndLabel;  // texts at the ends (may be empty)
  int minimum = 0, maximum = 100;
  int value = 0;
  bool enabled = true;
  bool vertical = false;  // vertical sliders have their minimum at the top
};

struct SliderDialog {
  std::string name;  // the headless line "dialog: NAME"
  std::string caption;
  std::vector<DialogSlider> sliders;
};

// Called with every slider's value whenever the player moves one.
using SlidersMoved = std::function<void(const std::vector<int>& values)>;

struct ChoiceDialog {
  std::string name;
  std::string caption;
  std::vector<std::string> entries;
  int selected = 0;
};
