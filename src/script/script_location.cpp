#include "script/script_location.h"

#include "script/script_state.h"

ScriptLocation LocateInScript(const ScriptState& script, int position) {
  ScriptLocation location;
  int file = 0, newlines = 0, newlinesBeforeFile = 0;
  const int end = std::min<int>(position, static_cast<int>(script.buffer.size()));
  for (int p = 0; p < end; ++p) {
    // A packed script is one text: its offsets table holds no file ends, so it is all file 0.
    if (script.plainText && file < 99 && p > script.fileEnds[file]) {
      ++file;
      newlinesBeforeFile = newlines;
    }
    if (script.buffer[p] == '\n') {
      ++newlines;
      location.lineFeeds = {p, location.lineFeeds[0], location.lineFeeds[1]};
    }
  }
  location.file = file;
  location.line = newlines - newlinesBeforeFile + 1;
  return location;
}
