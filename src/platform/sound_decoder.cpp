// libsndfile over an in-memory file through its virtual I/O interface.
#include "platform/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace {

struct MemoryFile {
  std::string bytes;
  sf_count_t position = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// The new position is clamped to 0 .. size, so the remaining length that Read computes never goes
// negative. In a 100-byte file, seeking -8 from the end gives 92 and +20 from there gives 100.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t size = Length(user);
  sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? size : 0;
  file->position = std::clamp<sf_count_t>(base + offset, 0, size);
  return file->position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t left = Length(user) - file->position;
  // At the end of the bytes this is 0, which libsndfile takes as end of file.
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
  std::memcpy(out, file->bytes.data() + file->position, static_cast<size_t>(n));
  file->position += n;
  return n;
}

// The stream is opened with SFM_READ only, so nothing is ever accepted for writing.
sf_count_t Write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t Tell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

SF_VIRTUAL_IO kMemoryIo = {Length, Seek, Read, Write, Tell};

// libsndfile keeps the address of `file_` as its user data, so the object must stay in place while
// the handle is open.
class SndfileDecoder : public SoundDecoder {
 public:
  explicit SndfileDecoder(std::string bytes) { file_.bytes = std::move(bytes); }
  ~SndfileDecoder() override {
    if (sndfile_) sf_close(sndfile_);
  }
  bool Open() {
    sndfile_ = sf_open_virtual(&kMemoryIo, SFM_READ, &info_, &file_);
    // A false result may still leave a handle open; the destructor closes it.
    return sndfile_ && info_.channels > 0 && info_.samplerate > 0;
  }
  int Channels() const override { return info_.channels; }
  int Rate() const override { return info_.samplerate; }
  std::size_t Read(float* out, std::size_t frames) override {
    const sf_count_t n = sf_readf_float(sndfile_, out, static_cast<sf_count_t>(frames));
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  bool Rewind() override { return sf_seek(sndfile_, 0, SEEK_SET) == 0; }

 private:
  MemoryFile file_;
  // libsndfile wants the format field zero before opening for reading.
  SF_INFO info_{};
  SNDFILE* sndfile_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundDecoder> OpenSoundDecoder(std::string bytes) {
  auto decoder = std::make_unique<SndfileDecoder>(std::move(bytes));
  if (!decoder->Open()) return nullptr;
  return decoder;
}
