// The dwave route: a sound file played on a numbered channel.
#pragma once

#include <string_view>

struct Engine;

// Stops the channel, then (unless the sound may not start now) loads and plays the file.
void DwavePlay(Engine& engine, int channel, std::string_view name, bool loop);
// Stops the channel, then loads the file without playing it ("wav" only).
void DwaveLoad(Engine& engine, int channel, std::string_view name);
