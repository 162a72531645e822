// The sounds of the text display: click sounds and the voice that the auto mode waits for.
#pragma once

#include <string>

struct Engine;

// Plays a click sound file through the sound-effect player .
void PlayClickSound(Engine& engine, const std::string& file);
// A voice is still playing: the MCI wave voice, the voice channel or an MP3 voice.
bool VoicePlaying(Engine& engine);
