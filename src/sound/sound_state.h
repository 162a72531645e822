// State of the sound subsystem.
#pragma once

#include <string>

#include "sound/movie_state.h"

// The last request to play (file) or stop (empty file) a sound-effect channel.
struct EffectSoundRequest {
  int channel = -1;
  std::string file;
};

struct SoundState {
  EffectSoundRequest lastEffectRequest;
  MovieState movie;
};
