// Counted-loop frames: entering and leaving a loop.
#include "script/for_loop.h"

#include <string>

#include "kernel/engine.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "script/script_state.h"

namespace {

char At(const Engine& engine, int position) {
  return engine.script.buffer.c_str()[position];
}

// Skips statements up to the first one whose word is `next` (no nesting count) and continues
// after that word.
void SkipToNext(Engine& engine) {
  int& cursor = engine.script.cursor;
  std::string word;
  for (;;) {
    ReadToken(engine, word);
    if (word == "next") return;
    while (At(engine, cursor) != '\n' && At(engine, cursor) != ':' && At(engine, cursor) != '\0')
      ++cursor;
    if (At(engine, cursor) == '\0') return;
    ++cursor;
  }
}

}  // namespace

bool ForFrameFits(const Engine& engine) {
  return static_cast<int>(engine.script.run.callStack.size()) <=
         kCallStackCapacity - kForFrameSlots;
}

void EnterForLoop(Engine& engine, int number, int32_t end, int32_t step) {
  ScriptState& script = engine.script;
  script.run.callStack.insert(script.run.callStack.end(), {number, end, step, -script.cursor});
  if (LoopFinished(script.numVars[number], end, step)) {
    PopForFrame(engine);
    SkipToNext(engine);
  }
}

void LeaveForLoop(Engine& engine) {
  SkipToNext(engine);
  PopForFrame(engine);
}
