// BMP decoder on arbitrary bytes: it must refuse or decode, never read or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/bmp_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<Surface> surface =
      DecodeBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  if (surface && surface->pixels.size() != static_cast<size_t>(surface->stride) * surface->height)
    __builtin_trap();
  return 0;
}
