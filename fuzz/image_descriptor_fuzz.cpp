// ImageSpec parser on arbitrary text: it must parse or report through ErrorBox, nothing else.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "graphics/image_descriptor.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh engine each time, so that the reports of earlier inputs are not kept.
  HeadlessPlatform platform;
  Engine engine(platform);
  static const bool quiet = [] {
    std::cerr.rdbuf(nullptr);  // ErrorBox echoes every report to stderr
    return true;
  }();
  (void)quiet;
  try {
    const ImageSpec spec =
        ParseImageSpec(engine, std::string_view(reinterpret_cast<const char*>(data), size));
    if (spec.cells && spec.cells->count < 1) __builtin_trap();
  } catch (const FatalError&) {
  }
  return 0;
}
