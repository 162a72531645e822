// The *define-block settings of picture loading.
#include <string>

#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"

namespace {

// Lower case of the ASCII letters, leaving the second bytes of Shift-JIS characters alone.
std::string LowerSjis(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    // A trail byte can fall in the range A-Z: 0x83 0x41 must stay whole, not become 0x83 0x61.
    if (IsSjisLeadByte(byte))
      ++i;
    else if (byte >= 'A' && byte <= 'Z')
      text[i] = static_cast<char>(byte - 'A' + 'a');
  }
  return text;
}

void TransmodeCommand(Engine& engine) {
  std::string word;
  ReadToken(engine, word);
  TransparencyMode& mode = engine.graphics.game.imageLoad.defaultMode;
  // An unknown word matches none of these and leaves the mode as it was.
  if (word == "leftup") mode = TransparencyMode::TopLeftKey;
  if (word == "copy") mode = TransparencyMode::Copy;
  if (word == "alpha") mode = TransparencyMode::AlphaMask;
}

void SpiCommand(Engine& engine) {
  std::string entry;
  ReadString(engine, entry);
  std::vector<std::string>& plugins = engine.graphics.game.imagePlugins;
  // ErrorBox does not return, so the list never exceeds kMaxImagePlugins.
  if (plugins.size() >= kMaxImagePlugins) ErrorBox(engine, kErrorCaption, "SPI設定が多すぎます。");
  // ImagePluginFor compares the part after the bar exactly with a lower-case extension, and takes
  // the first match, so a later duplicate has no effect.
  plugins.push_back(LowerSjis(std::move(entry)));
}

void JpegmodeCommand(Engine& engine) {
  // Besides silencing load errors, this makes LoadImageSpec retry a name ending in "bmp" as "jpg"
  // when the first load gave no picture.
  engine.graphics.game.imageLoad.jpegMode = true;
}

void NoloaderrorCommand(Engine& engine) {
  engine.graphics.game.imageLoad.noLoadError = true;
}

const CommandRow kRows[] = {
    {"transmode", true, TransmodeCommand, "a"},
    {"spi", true, SpiCommand, "s"},
    {"jpegmode", true, JpegmodeCommand, ""},
    {"noloaderror", true, NoloaderrorCommand, ""},
};

}  // namespace

std::span<const CommandRow> ImageCommandRows() {
  return kRows;
}
