#include "graphics/effect_frame.h"

#include "kernel/engine.h"
#include "kernel/wait_loop.h"

uint32_t FrameStart(Engine& engine) {
  return engine.platform.Ticks();
}

uint32_t ElapsedSince(Engine& engine, uint32_t start) {
  return engine.platform.Ticks() - start;
}

void SleepUntil(Engine& engine, uint32_t start, int64_t ms) {
  const int64_t left = ms - ElapsedSince(engine, start);
  if (left > 0) engine.platform.Sleep(static_cast<uint32_t>(left));
}

void PumpFrameMessages(Engine& engine) {
  // One pass of the wait loop: a short pause and one message.
  WaitSpec spec = WaitSpec::Timed(engine.platform.Ticks() + 2);
  spec.refresh = false;
  Wait(engine, spec);
}

void EndFrame(Engine& engine, uint32_t start, int64_t ms) {
  PumpFrameMessages(engine);
  SleepUntil(engine, start, ms);
}
