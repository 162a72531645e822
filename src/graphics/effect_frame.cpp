#include "graphics/effect_frame.h"

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/wait_loop.h"

uint32_t FrameStart(Engine& engine) {
  return engine.platform.Ticks();
}

uint32_t ElapsedSince(Engine& engine, uint32_t start) {
  // Unsigned subtraction survives a wrap of the tick count: start 0xFFFFFFF0 and now 0x10 give 32.
  return engine.platform.Ticks() - start;
}

void WaitUntil(Engine& engine, uint32_t start, int64_t ms) {
  const int64_t left = ms - ElapsedSince(engine, start);
  if (left <= 0) return;
  // The rest of the time is one pause; its messages wait for the next frame.
  WaitSpec spec;
  spec.deadline = engine.platform.Ticks() + static_cast<uint32_t>(left);
  spec.sleepMs = static_cast<uint32_t>(left);
  spec.deadlineEndsPause = true;
  spec.refresh = false;
  Wait(engine, spec);
}

void PauseAfterEffect(Engine& engine) {
  WaitUntil(engine, FrameStart(engine), engine.graphics.game.effectBlank);
}

void PumpFrameMessages(Engine& engine) {
  // One pass of the wait loop: a short pause and one message.
  WaitSpec spec = WaitSpec::Timed(engine.platform.Ticks() + 2);
  spec.refresh = false;
  Wait(engine, spec);
}

void EndFrame(Engine& engine, uint32_t start, int64_t ms) {
  PumpFrameMessages(engine);
  WaitUntil(engine, start, ms);
}
