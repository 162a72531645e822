// Text lines of any bytes typed into the text window: in-text tags cut short anywhere, ruby,
// links, waits and click strings must end in the typed page or an ErrorBox, never in a crash or
// a read past the line. Characters are drawn by a small font that fills each cell; the skip
// mode lets every click wait pass at once.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "block_font.h"
#include "graphics/screen.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"
#include "text/output.h"
#include "text/text_state.h"

namespace {

// The line with the timed waits ("!w", "!d") kept under a second, so that a run stays short.
std::string ShortWaits(const uint8_t* data, size_t size) {
  std::string line;
  for (size_t i = 0; i < size; ++i) {
    line += static_cast<char>(data[i]);
    if (data[i] != '!' || i + 1 >= size || (data[i + 1] != 'w' && data[i + 1] != 'd')) continue;
    line += static_cast<char>(data[++i]);
    int digits = 0;
    while (i + 1 < size && std::isdigit(data[i + 1])) {
      ++i;
      if (++digits <= 3) line += static_cast<char>(data[i]);
    }
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    std::cerr.rdbuf(nullptr);  // ErrorBox echoes every report to stderr
    return true;
  }();
  (void)quiet;
  if (size < 1 || size > 4096) return 0;
  HeadlessPlatform platform;
  Engine engine(platform);
  CreateScreenSurfaces(engine);
  engine.text.fonts = std::make_shared<BlockFont>();
  engine.input.skipMode = true;
  // The first byte chooses ruby, vertical text, the typing speed and a click string.
  TextPage& page = engine.text.page;
  page.ruby.on = data[0] & 1;
  page.ruby.width = page.ruby.height = -1;
  engine.text.window.pendingVertical = data[0] & 2;
  engine.text.window.textSpeed = data[0] & 4 ? 0 : 1;
  if (data[0] & 8) engine.text.game.clickStrings = "\x81\x42";  // "。"
  engine.text.game.clickSkipPage = data[0] & 16;
  try {
    OutputText(engine, ShortWaits(data + 1, size - 1));
  } catch (const FatalError&) {
  } catch (const ProcessExit&) {
  }
  return 0;
}
