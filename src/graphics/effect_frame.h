// What every transition shares: the run's parameters and the frame pacing. A frame lets the
// window's messages through once and then waits only what remains of its time, measured from
// the frame's own start, so a slow machine shows fewer, larger steps instead of taking longer.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/effect_type.h"
#include "platform/screen_rect.h"

struct Engine;

struct EffectRun {
  Engine& engine;
  EffectType type;
  int duration;  // ms, after the effect speed and skipping are applied
  std::string_view image;
  ScreenRect rect;  // on the screen, not empty
};

uint32_t FrameStart(Engine& engine);
uint32_t ElapsedSince(Engine& engine, uint32_t start);
// Lets the window's messages through until `ms` have passed since `start`: at once when they
// have, or when a reset, a close or the end of the game is requested.
void WaitUntil(Engine& engine, uint32_t start, int64_t ms);
// The pause after an effect (`effectblank`), through the wait loop like every frame.
void PauseAfterEffect(Engine& engine);
// Lets the window's messages be processed once (every frame does this).
void PumpFrameMessages(Engine& engine);
// Processes the window's messages once, then waits out the rest of a frame of `ms`.
void EndFrame(Engine& engine, uint32_t start, int64_t ms);

// The built-in transitions, by family.
void RunBlinds(const EffectRun& run);        // 2-5
void RunCurtain(const EffectRun& run);       // 6-9
void RunCrossFade(const EffectRun& run);     // 10
void RunScroll(const EffectRun& run);        // 11-14
void RunRuleWipe(const EffectRun& run);      // 15
void RunMosaicOut(const EffectRun& run);     // 16
void RunMosaicIn(const EffectRun& run);      // 17
void RunSoftRuleWipe(const EffectRun& run);  // 18
void RunHold(const EffectRun& run);          // 90
