// Sound decoding through libsndfile: WAV of every codec (PCM, µ-law, A-law, IMA and MS ADPCM),
// OGG Vorbis, FLAC and MP3, read from bytes in memory. Frames come out as interleaved floats at
// the file's own rate and channel count; the sound subsystem converts them for the mixer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;
  virtual int Channels() const = 0;
  virtual int Rate() const = 0;
  // Reads up to `frames` frames (Channels() floats each); returns how many were read, 0 at the end.
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
  // Goes back to the first frame; false when the stream cannot seek.
  virtual bool Rewind() = 0;
};

// A decoder over the encoded file `bytes`, or null when libsndfile does not recognise them.
std::unique_ptr<SoundDecoder> OpenSoundDecoder(std::string bytes);
