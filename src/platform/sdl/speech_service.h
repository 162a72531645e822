// The desktop's speech service (speech-dispatcher, which screen readers use) for self-voicing.
// Connected on first use; without the service (or built without its client library) it says
// so once on the standard error and stays silent.
#pragma once

#include <string>

class SpeechService {
 public:
  SpeechService() = default;
  ~SpeechService();
  SpeechService(const SpeechService&) = delete;
  SpeechService& operator=(const SpeechService&) = delete;

  // Says the text (UTF-8), cutting what was being said.
  void Say(const std::string& utf8);

 private:
  bool Connect();

  void* connection_ = nullptr;
  bool tried_ = false;
};
