// The work of the 10 ms window timer that subsystems hook: sound keep-alive, channel release
// and fades, asynchronous movie frames, plug-in layer timers.
#pragma once

struct Engine;

void TimerTick(Engine& engine);
