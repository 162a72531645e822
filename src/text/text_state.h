// State of the text subsystem.
#pragma once

#include <string>
#include <vector>

struct TextState {
  std::vector<std::string> outputLines;  // every text line handed to OutputText
};
