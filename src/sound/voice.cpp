/*
 * Turns a voice word into a file name and starts that file as a wave sound, on channel 0 or as
 * music. Two flags mark the sound as a voice for other code: waveVoice lets CutClickVoice stop it,
 * and mediaVoiceMode makes VoicePlaying count the music.
 */
#include "sound/voice.h"

#include <string>

#include "kernel/engine.h"
#include "sound/dwave.h"
#include "sound/music.h"
#include "sound/sound_state.h"
#include "sound/wave.h"

void PlayVoiceShorthand(Engine& engine, VoiceShorthand kind, std::string_view file) {
  switch (kind) {
    case VoiceShorthand::Voice:
      engine.sound.run.waveVoice = true;
      StartWave(engine, file, false);
      break;
    case VoiceShorthand::EffectVoice:
      DwavePlay(engine, 0, file, false);
      break;
    case VoiceShorthand::MusicVoice:
      engine.sound.run.mediaVoiceMode = true;
      // The voice level is set before the start, so the music does not begin at the level of
      // ordinary music.
      SetMusicAttenuation(engine, engine.sound.game.levels.voice);
      StartMusic(engine, file, false);
      break;
  }
}

bool PlayVoiceShorthandCommand(Engine& engine, std::string_view word) {
  struct Shorthand {
    std::string_view prefix;
    VoiceShorthand kind;
    std::string_view extension;
  };
  static constexpr Shorthand kShorthands[] = {{"v", VoiceShorthand::Voice, ".wav"},
                                              {"dv", VoiceShorthand::EffectVoice, ".wav"},
                                              {"mv", VoiceShorthand::MusicVoice, ".mp3"}};
  // No prefix begins with another, so the table order does not matter: "dv012" fails on "v",
  // matches "dv" and plays voice\012.wav on channel 0.
  for (const Shorthand& shorthand : kShorthands) {
    // The match is by prefix alone, so any word beginning with v is taken as a voice, whether or
    // not its file exists.
    if (!word.starts_with(shorthand.prefix)) continue;
    const std::string file = "voice\\" + std::string(word.substr(shorthand.prefix.size())) +
                             std::string(shorthand.extension);
    PlayVoiceShorthand(engine, shorthand.kind, file);
    return true;
  }
  return false;
}
