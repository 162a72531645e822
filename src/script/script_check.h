// The static check of a whole script (`vesk --check`): reads every statement without running
// it and reports unknown commands, missing labels, unbalanced for/next, missing commas between
// operands, operands that do not fit the shape the command table gives the command (one
// missing, one of the wrong kind, some left unread), effect numbers no `effect` line defines,
// data files named literally that cannot be found or read, and a script that is empty or saved
// as UTF-8.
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

// What is wrong with a picture, sound or movie the script names (Shift-JIS, as written): a
// message such as "file not found: \"x.bmp\"", or empty when the file is fine. `pluginArchives`
// says whether an `arc` line before it named a plug-in's archive, which may hold the file.
using DataFileProblem = std::function<std::string(std::string_view name, bool pluginArchives)>;

// Checks the loaded script (engine.script.buffer, with the label table built), findings in
// script order.
std::vector<CheckFinding> CheckScript(const Engine& engine, const DataFileProblem& dataFileProblem);
