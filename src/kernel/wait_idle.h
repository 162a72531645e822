// How long a wait may sleep before its next pass when no input comes. A pass is needed when
// the window timer's tick has work (sound, movies, plug-in layers, the menu bar after a change),
// when a cell animation or the caller's animation steps, at the deadline, and at the timer's
// rate for conditions that can only be polled; otherwise the wait sleeps until input arrives,
// waking now and then so that stop signals and real-time limits are still seen.
#pragma once

#include <cstdint>

struct Engine;
struct WaitSpec;

// The longest sleep of an idle wait.
inline constexpr uint32_t kLongestIdleMs = 100;

// `tickDue` says the next timer tick must run even if no subsystem has work for it (the engine's
// state changed since the last one, so the menu bar may have to follow).
uint32_t WaitIdleMs(Engine& engine, const WaitSpec& spec, uint32_t now, bool tickDue);
