// A synthetic font for drawing tests: every character fills its whole cell (one font width per
// single-byte character, two per double-byte one), blanks leave theirs empty. Scripts run with
// it so that character positions show in the pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/font.h"
#include "support/script_runner.h"

class CellFont : public FontRenderer {
 public:
  void Draw(Surface& target, int x, int y, std::string_view sjis, const FontRequest& font) override;
};

// Runs the UTF-8 script (stored as Shift-JIS) in the folder with the cell font installed.
ScriptRun RunWithCellFont(const ScratchDir& dir, const std::string& script);
