// Sound effects on the numbered sound-effect channels, for other subsystems (button sounds).
#pragma once

#include <string_view>

struct Engine;

// Plays the file (Shift-JIS name) once on channel n, the dwave way.
void PlayEffectSound(Engine& engine, int channel, std::string_view file);
void StopEffectSound(Engine& engine, int channel);
