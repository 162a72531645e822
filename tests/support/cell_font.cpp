/*
 * Draws text as solid white cells and runs scripts with that font, so tests can read character
 * positions from pixels.
 */
#include "support/cell_font.h"

#include <algorithm>

#include "platform/encoding.h"
#include "text/text_state.h"

void CellFont::Draw(Surface& target, int x, int y, std::string_view sjis, const FontRequest& font) {
  int pen = x;
  for (size_t i = 0; i < sjis.size(); ++i) {
    // A lead byte at the very end of the text has no partner and counts as one single-width cell.
    const bool wide = IsSjisLeadByte(static_cast<uint8_t>(sjis[i])) && i + 1 < sjis.size();
    const int width = (wide ? 2 : 1) * font.width;
    if (sjis[i] != ' ')
      for (int py = std::max(y, 0); py < std::min(y + font.height, target.height); ++py)
        for (int px = std::max(pen, 0); px < std::min(pen + width, target.width); ++px) {
          uint8_t* p = target.Row(py) + 3 * px;
          p[0] = p[1] = p[2] = 255;
        }
    pen += width;
    if (wide) ++i;
  }
}

ScriptRun RunWithCellFont(const ScratchDir& dir, const std::string& script) {
  dir.Write("0.txt", Utf8ToSjis(script));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  // The font must be installed before RunGame, which plays the script.
  run.engine().text.fonts = std::make_shared<CellFont>();
  RunGame(run);
  return run;
}
