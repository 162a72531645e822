#include "sound/voice.h"

#include "shell/engine.h"

// The sound subsystem will play the file on the channel of the shorthand.
void PlayVoiceShorthand(Engine&, VoiceShorthand, std::string_view) {}
