/*
 * Writes WAV files from a WavSpec and reads the left channel of 16-bit stereo ones back. The
 * samples are made first because the header states their size. Header fields are copied from the
 * spec unchecked, so tests can also describe unusual formats.
 */
#include "support/wav_bytes.h"

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
  // The lowest byte goes first: 0x1234 in two bytes is 34 12.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string WavBytes(const WavSpec& spec) {
  const int block = spec.channels * spec.bits / 8;
  std::string data;
  for (int f = 0; f < spec.frames; ++f) {
    const int sign = !spec.constant && (f / 20) % 2 ? -1 : 1;  // a square wave of ~1.1 kHz
    for (int c = 0; c < spec.channels; ++c) {
      // 8-bit samples are unsigned around 128, so level 8000 gives 159 and 97; 16-bit samples are
      // signed.
      if (spec.bits == 8)
        Put(data, static_cast<uint32_t>(128 + sign * spec.level / 256), 1);
      else
        Put(data, static_cast<uint32_t>(static_cast<int16_t>(sign * spec.level)), 2);
    }
  }
  std::string out = "RIFF";
  // 36 counts the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's head.
  Put(out, static_cast<uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, static_cast<uint32_t>(spec.formatTag), 2);
  Put(out, static_cast<uint32_t>(spec.channels), 2);
  Put(out, static_cast<uint32_t>(spec.rate), 4);
  Put(out, static_cast<uint32_t>(int64_t{spec.rate} * block), 4);  // a hostile header may wrap
  Put(out, static_cast<uint32_t>(block), 2);
  Put(out, static_cast<uint32_t>(spec.bits), 2);
  out += "data";
  Put(out, static_cast<uint32_t>(data.size()), 4);
  return out + data;
}

std::vector<int16_t> LeftSamples(const std::string& wav) {
  std::vector<int16_t> left;
  // Samples are taken to start at byte 44, with four bytes a frame; an incomplete last frame is
  // skipped.
  for (std::size_t at = 44; at + 4 <= wav.size(); at += 4)
    left.push_back(static_cast<int16_t>(static_cast<unsigned char>(wav[at]) |
                                        (static_cast<unsigned char>(wav[at + 1]) << 8)));
  return left;
}
