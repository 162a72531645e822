// ScriptLocation: which script file and line a position in the script buffer belongs to.
#pragma once

#include <array>

struct ScriptState;

struct ScriptLocation {
  int file = 0;
  int line = 1;
  // Offsets of the last three line feeds before the position (0 when there are fewer):
  // lineFeeds[0] is the last one.
  std::array<int, 3> lineFeeds{};
};

ScriptLocation LocateInScript(const ScriptState& script, int position);
