// Appending integers to a byte string in little-endian order, as the file formats the engine
// writes (BMP, WAV) lay them out.
#pragma once

#include <cstdint>
#include <string>

inline void AppendLittleEndian16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>((value >> 8) & 0xff));
}

inline void AppendLittleEndian32(std::string& out, uint32_t value) {
  AppendLittleEndian16(out, value & 0xffff);
  AppendLittleEndian16(out, value >> 16);
}
