// PNG files built in memory for decoder tests: chunks with their checksums, and a black RGB
// picture of any size whose image data is a few bytes per row however large it is.
#pragma once

#include <cstdint>
#include <string>

std::string Be32(uint32_t value);
uint32_t Crc32(const std::string& bytes);
// The chunk: length, type, data and the checksum over type and data.
std::string PngChunk(const std::string& type, const std::string& data);
// An 8-bit RGB PNG of the size, every pixel black, its image data one deflate block of
// longest matches (about 1/160 of the picture's bytes).
std::string BlackPng(uint32_t width, uint32_t height);
