#include "support/png_bytes.h"

namespace {

// Deflate's bit order: fields from their lowest bit, Huffman codes from their highest.
class BitWriter {
 public:
  void Field(uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) Bit((value >> i) & 1);
  }
  void Code(uint32_t code, int bits) {
    for (int i = bits - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  std::string Bytes() const { return filled_ ? bytes_ + static_cast<char>(current_) : bytes_; }

 private:
  void Bit(uint32_t bit) {
    current_ |= bit << filled_;
    if (++filled_ == 8) {
      bytes_ += static_cast<char>(current_);
      current_ = 0;
      filled_ = 0;
    }
  }
  std::string bytes_;
  uint32_t current_ = 0;
  int filled_ = 0;
};

// Zero bytes as one block of the fixed codes: a literal 0, then copies of 258 bytes from one
// byte back, then literals for the rest.
std::string DeflatedZeros(uint64_t count) {
  BitWriter out;
  out.Field(1, 1);  // the last block
  out.Field(1, 2);  // fixed codes
  const uint32_t literalZero = 0x30, length258 = 0xc5;
  out.Code(literalZero, 8);
  uint64_t left = count - 1;
  for (; left >= 258; left -= 258) {
    out.Code(length258, 8);
    out.Code(0, 5);  // distance 1
  }
  for (; left > 0; --left) out.Code(literalZero, 8);
  out.Code(0, 7);  // end of block
  return out.Bytes();
}

}  // namespace

std::string Be32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xffffffff;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string PngChunk(const std::string& type, const std::string& data) {
  return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc32(type + data));
}

std::string BlackPng(uint32_t width, uint32_t height) {
  // Each row: filter byte 0 and three zero bytes a pixel.
  const uint64_t raw = (uint64_t{width} * 3 + 1) * height;
  const auto adler = static_cast<uint32_t>((raw % 65521) << 16 | 1);  // all-zero data
  const std::string zlib = "\x78\x01" + DeflatedZeros(raw) + Be32(adler);
  const std::string header = Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", zlib) +
         PngChunk("IEND", "");
}
