// Fades of the music and of the two-part channels: the attenuation moves one step at a time
// toward its goal; the script waits, the window keeps handling messages. Skip mode (or the
// skip key) makes a fade eight times faster; a close request ends it at once.
#pragma once

#include <functional>

struct Engine;

// Applies each attenuation from `from` to `to` (one apart) in equal steps over `ms` (10 ms a
// step when it is 0). Returns false when a close or reset request cut the fade short.
bool RunFade(Engine& engine, int from, int to, int ms, const std::function<void(int)>& apply);
// The fade time after the skip rule.
int EffectiveFadeTime(Engine& engine, int ms);
