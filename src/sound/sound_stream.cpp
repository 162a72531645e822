/*
 * Converts decoded frames to stereo at the mixer's rate. A decoder fills MixFormat's buffer, and
 * Pull walks it with a fractional position, blending neighbouring frames. The mixer can pull such
 * a source piece by piece, or DecodeWhole drains it into memory. MixFormatSource passes a null
 * decoder on as a null source, so the openers can be nested without checks between them.
 */
#include "sound/sound_stream.h"

#include <vector>

namespace {

constexpr std::size_t kReadFrames = 4096;
constexpr int kMaxChannels = 16;
constexpr int kMinRate = 2000;
constexpr int kMaxRate = 768000;

// Keeps its own copy of the sample data, so the file's bytes may go away. It relies on
// OpenPcmDecoder for a nonzero channel count and a sample size of 1 to 4 bytes.
class PcmDecoder : public SoundDecoder {
 public:
  explicit PcmDecoder(const WavLayout& layout)
      : data_(layout.data),
        channels_(layout.channels),
        rate_(static_cast<int>(layout.rate)),
        bytes_(layout.bitsPerSample / 8) {}
  int Channels() const override { return channels_; }
  int Rate() const override { return rate_; }
  std::size_t Read(float* out, std::size_t frames) override {
    const std::size_t frameBytes = static_cast<std::size_t>(bytes_) * channels_;
    // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames and the last
    // 2 bytes are never read.
    const std::size_t n = std::min(frames, (data_.size() - position_) / frameBytes);
    for (std::size_t i = 0; i < n * channels_; ++i, position_ += bytes_) out[i] = Sample(position_);
    return n;
  }
  bool Rewind() override {
    position_ = 0;
    return true;
  }

 private:
  float Sample(std::size_t at) const {
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + at);
    if (bytes_ == 1) return (p[0] - 128) / 128.0f;  // 8-bit PCM is unsigned
    int32_t value = 0;
    for (int i = bytes_ - 1; i >= 0; --i) value = (value << 8) | p[i];
    // Moves the sample's sign bit to bit 31, so one divisor serves all sizes. The 16-bit value
    // 0x4000 becomes 0x40000000, which gives 0.5.
    const int shift = 32 - 8 * bytes_;
    value = static_cast<int32_t>(static_cast<uint32_t>(value) << shift);
    return static_cast<float>(value / 2147483648.0);
  }

  std::string data_;
  std::size_t position_ = 0;
  int channels_;
  int rate_;
  int bytes_;
};

// The decoder member must stay declared before the channel count and step, whose initialisers read
// from it.
class MixFormat : public AudioSource {
 public:
  MixFormat(std::unique_ptr<SoundDecoder> decoder, bool loop)
      : decoder_(std::move(decoder)),
        channels_(decoder_->Channels()),
        step_(static_cast<double>(decoder_->Rate()) / kMixRate),
        loop_(loop) {}

  // A 22,050 Hz source has a step of 0.5: frames 0.0 and 1.0 come out as 0.0, 0.5, 1.0, 1.0, the
  // last frame standing in for its missing neighbour. A count below `frames` means the source has
  // ended.
  std::size_t Pull(float* out, std::size_t frames) override {
    std::size_t n = 0;
    while (n < frames) {
      auto i = static_cast<std::size_t>(position_);
      const std::size_t held = buffer_.size() / channels_;
      // Blending needs frame i + 1 as well, so more is read while the decoder may still have some.
      if (i >= held || (i + 1 >= held && !exhausted_)) {
        if (exhausted_) break;
        Refill();  // at the end the last frame is still to be given
        continue;
      }
      const std::size_t j = i + 1 < held ? i + 1 : i;
      const auto f = static_cast<float>(position_ - static_cast<double>(i));
      for (int side = 0; side < 2; ++side) {
        const int c = channels_ == 1 ? 0 : side;
        const float a = buffer_[i * channels_ + c], b = buffer_[j * channels_ + c];
        out[2 * n + side] = a + (b - a) * f;
      }
      position_ += step_;
      ++n;
    }
    if (n < frames) ended_ = true;
    return n;
  }
  bool Ended() const override { return ended_; }

 private:
  // Drops the frames already passed and reads more; at the end marks the decoder exhausted.
  void Refill() {
    // At position 4095.5 with 4096 frames held, 4095 are dropped, one stays and the position
    // becomes 0.5.
    const auto keep = static_cast<std::size_t>(position_);
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                         keep * channels_, buffer_.size())));
    position_ -= static_cast<double>(keep);
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kReadFrames * channels_);
    std::size_t got = decoder_->Read(buffer_.data() + old, kReadFrames);
    // Only a read of 0 frames counts as the end; short reads are normal. When looping, the kept
    // last frame blends into the first one. If nothing comes even after a rewind, the source ends
    // instead of looping for ever.
    if (got == 0 && loop_ && decoder_->Rewind() && !emptyLoop_) {
      got = decoder_->Read(buffer_.data() + old, kReadFrames);
      emptyLoop_ = got == 0;
    }
    buffer_.resize(old + got * channels_);
    if (got == 0) exhausted_ = true;
  }

  std::unique_ptr<SoundDecoder> decoder_;
  int channels_;
  double step_;
  bool loop_;
  std::vector<float> buffer_;
  double position_ = 0;
  bool exhausted_ = false, ended_ = false, emptyLoop_ = false;
};

}  // namespace

std::unique_ptr<SoundDecoder> OpenPcmDecoder(const WavLayout& layout) {
  const int bits = layout.bitsPerSample;
  if (layout.channels == 0 || layout.rate == 0 ||
      (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return nullptr;
  return std::make_unique<PcmDecoder>(layout);
}

std::unique_ptr<AudioSource> MixFormatSource(std::unique_ptr<SoundDecoder> decoder, bool loop) {
  // Rates and channel counts outside these ranges are no real sound: a lying header would
  // stretch a small file without end or ask for huge buffers.
  if (!decoder || decoder->Channels() <= 0 || decoder->Channels() > kMaxChannels ||
      decoder->Rate() < kMinRate || decoder->Rate() > kMaxRate)
    return nullptr;
  return std::make_unique<MixFormat>(std::move(decoder), loop);
}

// Looping is off because a looping source would never give the short block that ends this loop. A
// valid file without frames gives an empty sound, not null.
SoundPcm DecodeWhole(std::unique_ptr<SoundDecoder> decoder) {
  auto source = MixFormatSource(std::move(decoder), false);
  if (!source) return nullptr;
  auto pcm = std::make_shared<std::vector<float>>();
  std::vector<float> block(kReadFrames * 2);
  for (;;) {
    const std::size_t n = source->Pull(block.data(), kReadFrames);
    pcm->insert(pcm->end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n * 2));
    if (n < kReadFrames) break;
  }
  return pcm;
}
