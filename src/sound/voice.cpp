#include "sound/voice.h"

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
      SetMusicAttenuation(engine, engine.sound.game.levels.voice);
      StartMusic(engine, file, false);
      break;
  }
}
