/*
 * Turns blocks of float samples into 16-bit PCM and appends them to a WAV file. Each block is
 * followed by a rewrite of the header with the new byte count.
 */
#include "sound/audio_out.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/little_endian.h"

std::unique_ptr<AudioOut> AudioOut::Create(const std::string& path) {
  std::unique_ptr<AudioOut> out(new AudioOut);
  out->file_ = OpenFileAt(path, FileMode::Write);
  if (!out->file_) return nullptr;
  // With no data yet this writes zero lengths, and it places the first block after the header.
  out->WriteHeader();
  return out;
}

void AudioOut::WriteHeader() {
  std::string header = "RIFF";
  // The RIFF length leaves out its own first 8 bytes: 44 header bytes minus 8 gives 36.
  AppendLittleEndian32(header, 36 + dataBytes_);
  header += "WAVEfmt ";
  AppendLittleEndian32(header, 16);
  AppendLittleEndian16(header, 1);  // PCM
  AppendLittleEndian16(header, 2);
  AppendLittleEndian32(header, 44100);
  AppendLittleEndian32(header, 44100 * 4);
  AppendLittleEndian16(header, 4);
  AppendLittleEndian16(header, 16);
  header += "data";
  AppendLittleEndian32(header, dataBytes_);
  std::fseek(file_.get(), 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), file_.get());
  // Back to the end, or the next block would overwrite the samples.
  std::fseek(file_.get(), 0, SEEK_END);
}

// A frame is two interleaved floats, so it takes 4 bytes.
void AudioOut::Write(const float* frames, std::size_t count) {
  std::vector<char> bytes(count * 4);
  for (std::size_t i = 0; i < count * 2; ++i) {
    const auto sample =
        static_cast<int16_t>(std::lround(std::clamp(frames[i], -1.0f, 1.0f) * 32767));
    bytes[2 * i] = static_cast<char>(sample & 0xff);
    bytes[2 * i + 1] = static_cast<char>((sample >> 8) & 0xff);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
  dataBytes_ += static_cast<uint32_t>(bytes.size());
  WriteHeader();
  std::fflush(file_.get());
}
