// Settings of picture loading, fixed by the *define block (transmode, spi, jpegmode,
// noloaderror) or switched by save loading (the missing-image substitute).
#pragma once

#include <string>
#include <vector>

#include "graphics/image_descriptor.h"

inline constexpr size_t kMaxImagePlugins = 50;

struct ImageLoadSettings {
  TransparencyMode defaultMode = TransparencyMode::TopLeftKey;
  bool jpegMode = false;     // a missing .bmp is retried as .jpg; load errors stay silent
  bool noLoadError = false;  // load errors stay silent, the slot stays empty
  // While a saved game's pictures are reloaded, a missing picture becomes a 2 x 2 black one.
  bool missingImageSubstitute = false;
};
