/*
 * Speaks text through speech-dispatcher when built with its client library. Say goes through
 * Connect each time: the first call tries to open the connection, and later calls reuse that
 * result.
 */
#include "platform/sdl/speech_service.h"

#include <cstdlib>

#ifdef VESK_HAVE_SPEECHD
#include <libspeechd.h>
#endif

#include "platform/log_line.h"

namespace {

constexpr const char* kNoService =
    "vesk: self-voicing has no speech service (speech-dispatcher is not running or not "
    "installed); nothing is spoken\n";

}  // namespace

SpeechService::~SpeechService() {
#ifdef VESK_HAVE_SPEECHD
  if (connection_) spd_close(static_cast<SPDConnection*>(connection_));
#endif
}

bool SpeechService::Connect() {
  if (tried_) return connection_ != nullptr;
  // Set before the attempt, so a failure is remembered too: one try and one log line per object.
  tried_ = true;
#ifdef VESK_HAVE_SPEECHD
  char* error = nullptr;
  connection_ = spd_open2("vesk", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
  free(error);
#endif
  if (!connection_) LogLine(kNoService);
  return connection_ != nullptr;
}

void SpeechService::Say(const std::string& utf8) {
  if (!Connect()) return;
#ifdef VESK_HAVE_SPEECHD
  auto* connection = static_cast<SPDConnection*>(connection_);
  // Comes before the empty check, so an empty text just silences the current speech.
  spd_cancel(connection);
  if (!utf8.empty()) spd_say(connection, SPD_TEXT, utf8.c_str());
#else
  (void)utf8;
#endif
}
