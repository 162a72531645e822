// Sequential reading of big-endian fields from an open file or from memory, in large buffered
// reads, never past the end of the data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class ByteReader {
 public:
  explicit ByteReader(std::string_view memory) : view_(memory) {}
  // Reads from the file's current position; the file stays open and owned by the caller.
  explicit ByteReader(std::FILE* file) : file_(file) {}

  // Each returns false, leaving the output undefined, when the data ends first.
  bool U8(uint8_t& value);
  bool U16(uint16_t& value);
  bool U32(uint32_t& value);
  // A NUL-terminated name: false at the end of the data or when more than `maxLength` bytes
  // come before the NUL.
  bool Name(std::string& name, size_t maxLength);

 private:
  bool Refill();

  std::FILE* file_ = nullptr;
  std::string buffer_;
  std::string_view view_;
  size_t pos_ = 0;
};
