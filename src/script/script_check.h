// The static check of a whole script (`vesk --check`): reads every statement without running
// it and reports unknown commands, missing labels, unbalanced for/next and data files named
// literally that cannot be found.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Engine;

struct CheckFinding {
  int position = 0;     // offset in the script buffer of what is reported
  std::string message;  // UTF-8
};

// Checks the loaded script (engine.script.buffer, with the label table built). `dataFileExists`
// answers for a picture, sound or movie name as the script wrote it (Shift-JIS).
std::vector<CheckFinding> CheckScript(const Engine& engine,
                                      const std::function<bool(std::string_view)>& dataFileExists);
