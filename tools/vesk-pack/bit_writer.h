// Bits written most significant first, as the engine's LZSS and SPB decoders read them; the
// last byte is padded with zero bits.
#pragma once

#include <cstdint>
#include <string>

class BitWriter {
 public:
  void Put(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      current_ = static_cast<uint8_t>(current_ << 1 | (value >> i & 1));
      if (++count_ == 8) {
        out_ += static_cast<char>(current_);
        current_ = 0;
        count_ = 0;
      }
    }
  }

  std::string Finish() {
    if (count_ > 0) Put(0, 8 - count_);
    return std::move(out_);
  }

 private:
  std::string out_;
  uint8_t current_ = 0;
  int count_ = 0;
};
