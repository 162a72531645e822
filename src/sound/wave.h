// The wave sound: one sound at a time outside the channels, for `wave` and the "v" voices.
#pragma once

#include <string_view>

struct Engine;

void StartWave(Engine& engine, std::string_view name, bool loop);
void StopWave(Engine& engine);
// A one-shot wave sound is still sounding (a looping one does not count).
bool IsWavePlaying(Engine& engine);
// A click cuts a "v" voice.
void CutClickVoice(Engine& engine);
// Sounds start unless the sound switch is off, or skip mode runs without mode_wave_demo.
bool SoundsMayStart(const Engine& engine);
