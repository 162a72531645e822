// Text sprites from arbitrary ":s" ImageSpecs: sizes, pitches, variants and texts of any kind
// must give a picture inside its limits or an ErrorBox, never a crash or a read outside a
// picture. Characters are drawn by a small font that fills each cell.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "block_font.h"
#include "graphics/image_load.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "kernel/kernel_state.h"
#include "platform/headless/headless_platform.h"
#include "text/text_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    std::cerr.rdbuf(nullptr);  // ErrorBox echoes every report to stderr
    return true;
  }();
  (void)quiet;
  if (size < 2) return 0;
  HeadlessPlatform platform;
  Engine engine(platform);
  engine.text.fonts = std::make_shared<BlockFont>();
  // The first two bytes choose the shading and a sprite-text font.
  TextWindow& window = engine.text.window;
  window.shadow = data[0] & 1;
  TextGameSettings& game = engine.text.game;
  game.shadeDistanceGiven = data[0] & 2;
  game.shadeDx = (data[0] >> 2) & 7;
  game.shadeDy = data[0] >> 5;
  if (data[1] & 1) {
    SpriteTextFont& font = game.spriteFont;
    font.width = data[1] >> 1;
    font.height = data[1] >> 2;
    font.advanceX = static_cast<int8_t>(data[1]);
  }
  const std::string spec = ":s" + std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
  try {
    SpriteSlot slot;
    LoadImageSpec(engine, slot, spec);
    if (HasPicture(slot) && slot.surface.pixels.size() !=
                                static_cast<size_t>(slot.surface.stride) * slot.surface.height)
      __builtin_trap();
  } catch (const FatalError&) {
  }
  return 0;
}
