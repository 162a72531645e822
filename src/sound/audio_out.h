// The mixed output as a 16-bit stereo 44,100 Hz WAV file (--audio-out FILE), so that what would
// be heard can be checked. The header's lengths are kept up to date at every block, so the file
// is whole however the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

class AudioOut {
 public:
  // Nothing when the file cannot be created.
  static std::unique_ptr<AudioOut> Create(const std::string& path);
  void Write(const float* frames, std::size_t count);

 private:
  void WriteHeader();
  FileStream file_;
  uint32_t dataBytes_ = 0;
};
