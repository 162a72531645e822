// The voice shorthands: a command word "vNAME", "dvNAME" or "mvNAME" plays voice\NAME.
#pragma once

#include <string_view>

struct Engine;

enum class VoiceShorthand {
  Voice,        // "v": voice\NAME.wav as a voice
  EffectVoice,  // "dv": voice\NAME.wav on sound-effect channel 0
  MusicVoice,   // "mv": voice\NAME.mp3 as media music
};

// Plays the file (Shift-JIS name, already formatted "voice\NAME.wav" or ".mp3").
void PlayVoiceShorthand(Engine& engine, VoiceShorthand kind, std::string_view file);
// A command word "vNAME", "dvNAME" or "mvNAME": plays voice\NAME.wav (.mp3 for "mv"). False
// when the word is none of them.
bool PlayVoiceShorthandCommand(Engine& engine, std::string_view word);
