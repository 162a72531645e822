// The frames of counted loops on the call stack, shared by the `for`/`next`/`break` handlers
// and the compiled forms of `for` and `next`. A frame is four slots: the loop variable, the
// bound, the step and the negated position the loop body starts at.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/engine.h"
#include "script/script_state.h"
#include "script/variables.h"

inline constexpr int kForFrameSlots = 4;

// Another frame fits on the call stack.
bool ForFrameFits(const Engine& engine);
// A `for` frame is on top of the call stack (its last slot <= 0; a return position is positive).
// Inline, as is stepping: `next` ends every pass of a loop.
inline bool ForFrameOnTop(const Engine& engine) {
  const std::vector<int>& stack = engine.script.run.callStack;
  return static_cast<int>(stack.size()) >= kForFrameSlots && stack.back() <= 0;
}
// The loop variable has passed the bound in the step's direction (a step of 0 never ends).
inline bool LoopFinished(int32_t value, int32_t end, int32_t step) {
  return (step >= 1 && value > end) || (step < 0 && value < end);
}
// Pushes the frame of a loop over variable `number` (already set to its start) whose body
// starts at the cursor; a loop already finished is left at once, past its `next`.
void EnterForLoop(Engine& engine, int number, int32_t end, int32_t step);
// Removes the frame on top.
inline void PopForFrame(Engine& engine) {
  std::vector<int>& stack = engine.script.run.callStack;
  stack.resize(stack.size() - kForFrameSlots);
}
// Steps the loop of the frame on top: back to its body, or the frame removed when it ends.
inline void StepForLoop(Engine& engine) {
  ScriptState& script = engine.script;
  const int* frame = script.run.callStack.data() + script.run.callStack.size() - kForFrameSlots;
  const int number = frame[0], end = frame[1], step = frame[2];
  SetNumVar(engine, number,
            static_cast<int32_t>(static_cast<uint32_t>(script.numVars[number]) +
                                 static_cast<uint32_t>(step)));
  if (LoopFinished(script.numVars[number], end, step))
    PopForFrame(engine);
  else
    script.cursor = -frame[3];
}
// Leaves the loop of the frame on top: past the first `next` after the cursor, frame removed.
void LeaveForLoop(Engine& engine);
