// Sound effects on the numbered sound-effect channels.
#pragma once

#include <string_view>

struct Engine;

// Plays the file (Shift-JIS name) once on sound-effect channel n. The sound channels are not
// built yet: the request is recorded and nothing is heard.
void PlayEffectSound(Engine& engine, int channel, std::string_view file);
void StopEffectSound(Engine& engine, int channel);
