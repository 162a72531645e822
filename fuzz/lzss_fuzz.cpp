// The LZSS decoder on arbitrary streams: whole or in pieces it decodes the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "archive/lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string whole = LzssDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  const size_t split = size == 0 ? 0 : data[0] % size;
  LzssDecoder decoder;
  decoder.Feed({data, split});
  std::string pieces(decoder.Pending());
  decoder.Take();
  decoder.Feed({data + split, size - split});
  pieces += decoder.Pending();
  if (pieces != whole) std::abort();
  return 0;
}
