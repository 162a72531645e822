// The work of the 10 ms window timer that subsystems hook: sound keep-alive, channel release
// and fades, asynchronous movie frames, plug-in layer timers.
#pragma once

struct Engine;

void TimerTick(Engine& engine);
// Whether a tick would do any of that work now; when none, a wait need not wake for the tick.
bool TimerTickHasWork(const Engine& engine);
