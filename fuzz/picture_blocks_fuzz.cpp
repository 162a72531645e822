// The blocks an image plug-in hands back, on arbitrary bytes: the first byte says how much of
// the rest is the information block. They must give a picture or nothing, never a bad read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plugin/converters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t infoSize = std::min<size_t>(rest.size(), size_t{data[0]} + 40);
  const std::optional<Surface> surface =
      PictureFromPluginBlocks(rest.substr(0, infoSize), rest.substr(infoSize));
  if (surface && surface->pixels.size() != static_cast<size_t>(surface->stride) * surface->height)
    __builtin_trap();
  return 0;
}
