// The SPB decoder on arbitrary streams.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "graphics/spb.h"

// Decodes the input once and aborts if a non-empty picture's pixel buffer is not exactly stride
// times height; refused input passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto picture = SpbDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (picture && !picture->Empty() &&
      picture->pixels.size() != static_cast<size_t>(picture->stride) * picture->height)
    std::abort();
  return 0;
}
