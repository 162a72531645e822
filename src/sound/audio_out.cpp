#include "sound/audio_out.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::unique_ptr<AudioOut> AudioOut::Create(const std::string& path) {
  std::unique_ptr<AudioOut> out(new AudioOut);
  out->file_.open(path, std::ios::binary | std::ios::trunc);
  if (!out->file_) return nullptr;
  out->WriteHeader();
  return out;
}

void AudioOut::WriteHeader() {
  std::string header = "RIFF";
  Put32(header, 36 + dataBytes_);
  header += "WAVEfmt ";
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, 2);
  Put32(header, 44100);
  Put32(header, 44100 * 4);
  Put16(header, 4);
  Put16(header, 16);
  header += "data";
  Put32(header, dataBytes_);
  file_.seekp(0);
  file_.write(header.data(), static_cast<std::streamsize>(header.size()));
  file_.seekp(0, std::ios::end);
}

void AudioOut::Write(const float* frames, std::size_t count) {
  std::vector<char> bytes(count * 4);
  for (std::size_t i = 0; i < count * 2; ++i) {
    const auto sample =
        static_cast<int16_t>(std::lround(std::clamp(frames[i], -1.0f, 1.0f) * 32767));
    bytes[2 * i] = static_cast<char>(sample & 0xff);
    bytes[2 * i + 1] = static_cast<char>((sample >> 8) & 0xff);
  }
  file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  dataBytes_ += static_cast<uint32_t>(bytes.size());
  WriteHeader();
  file_.flush();
}
