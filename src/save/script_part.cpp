// The script's part of a save: local variables, the call stack, the arrays and the resume
// position.
#include <algorithm>

#include "kernel/engine.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "script/script_state.h"

namespace {

// Variables numbered below the boundary are the locals. The clamp keeps the count usable as a size
// and index limit: a boundary of -5 gives 0.
int LocalCount(const Engine& engine) {
  return std::clamp(engine.script.globalBoundary, 0, kVariableCount);
}

size_t ArrayElementCount(const Engine& engine) {
  size_t count = 0;
  for (const ArrayVar& array : engine.script.game.arrays) count += array.elements.size();
  return count;
}

}  // namespace

SaveLayout CurrentSaveLayout(const Engine& engine) {
  return {LocalCount(engine), ArrayElementCount(engine), engine.script.buffer.size(),
          kVariableCount};
}

void WriteScriptPart(const Engine& engine, SaveImage& image) {
  const ScriptState& script = engine.script;
  image.locals.resize(LocalCount(engine));
  for (size_t n = 0; n < image.locals.size(); ++n) {
    image.locals[n].number = script.numVars[n];
    image.locals[n].text = script.strVars[n];
  }
  image.callStack.assign(script.run.callStack.begin(), script.run.callStack.end());
  // The arrays are laid end to end without their sizes, so reading needs the same arrays in the
  // same order. Arrays of 3 and 2 elements give 5 values, the fourth being the second array's
  // first.
  image.arrayElements.clear();
  for (const ArrayVar& array : script.game.arrays)
    image.arrayElements.insert(image.arrayElements.end(), array.elements.begin(),
                               array.elements.end());
}

void ReadScriptPart(Engine& engine, const SaveImage& image) {
  ScriptState& script = engine.script;
  // Both limits matter: the image may hold fewer locals than there are variables, and those beyond
  // its end keep their present values.
  for (size_t n = 0; n < image.locals.size() && n < kVariableCount; ++n) {
    script.numVars[n] = image.locals[n].number;
    script.strVars[n] = image.locals[n].text;
  }
  script.run.callStack.assign(image.callStack.begin(), image.callStack.end());
  // A single iterator runs on across all arrays. Once the saved values run out, the remaining
  // elements keep what they had.
  auto element = image.arrayElements.begin();
  for (ArrayVar& array : script.game.arrays)
    for (int32_t& value : array.elements)
      if (element != image.arrayElements.end()) value = *element++;
}

void ResumePositionOf(const Engine& engine, int cursor, SaveImage& image) {
  const std::string& buffer = engine.script.buffer;
  // A negative cursor counts as the start of the script and one past the end as its end.
  const size_t position = std::min<size_t>(std::max(cursor, 0), buffer.size());
  const auto at = buffer.begin() + static_cast<std::ptrdiff_t>(position);
  // Searches backwards for the newline before the position; base() then points just after it, or
  // at the buffer start on the first line.
  const auto lineStart = std::find(std::make_reverse_iterator(at), buffer.rend(), '\n').base();
  image.resumeLine = static_cast<int32_t>(std::count(buffer.begin(), at, '\n'));
  // The colons from the line start up to and including the position itself.
  const auto through = position < buffer.size() ? at + 1 : at;
  image.resumeStatement = static_cast<int32_t>(std::count(lineStart, through, ':'));
}

bool CursorOfResumePosition(const Engine& engine, const SaveImage& image, int& cursor) {
  const std::string& buffer = engine.script.buffer;
  size_t pos = 0;
  for (int32_t line = 0; line < image.resumeLine; ++line) {
    pos = buffer.find('\n', pos);
    if (pos == std::string::npos) return false;
    ++pos;
  }
  for (int32_t colon = 0; colon < image.resumeStatement; ++colon) {
    while (pos < buffer.size() && buffer[pos] != ':' && buffer[pos] != '\n') ++pos;
    // The scan stops at the line's end, so a statement number too high for the line fails instead
    // of running into the next line.
    if (pos >= buffer.size() || buffer[pos] != ':') return false;
    ++pos;
  }
  // Written only on success; on failure the caller's cursor is unchanged.
  cursor = static_cast<int>(pos);
  return true;
}
