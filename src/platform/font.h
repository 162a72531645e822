// Character fonts: the engine asks for a face by the name the script gives (Shift-JIS, such as
// "ＭＳ ゴシック") and draws characters with it, white on black and unsmoothed, as the text
// window's triple-size glyph rendering expects. The system renderer matches the name to an
// installed Japanese face; tests substitute their own renderer with known pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

// A font as the text settings describe it.
struct FontRequest {
  // Shift-JIS face name. A leading "@" asks for vertical writing: the text runs downwards from
  // the drawing point, full-width characters upright, half-width ones turned clockwise.
  // Empty: the default fixed-pitch Japanese face.
  std::string face;
  int height = 0;  // character cell height in pixels (the cell's width in vertical writing)
  int width = 0;   // half-width character width; full-width characters are twice as wide
  bool bold = false;
};

class FontRenderer {
 public:
  virtual ~FontRenderer() = default;
  // Draws Shift-JIS text (one double-byte character, or single-byte characters) in white on
  // `target` (24-bit), monochrome. Horizontal writing: (x, y) is the top-left of the first cell.
  // Vertical writing: (x, y) is the top-right corner of the first cell. Pixels outside the
  // target are dropped; pixels the glyph does not cover are left as they are.
  virtual void Draw(Surface& target, int x, int y, std::string_view sjis,
                    const FontRequest& font) = 0;
};

// The renderer over the installed fonts (FreeType faces found through fontconfig).
std::unique_ptr<FontRenderer> CreateSystemFontRenderer();

// Installed fixed-pitch faces with Japanese characters, as Shift-JIS names (the Japanese name
// when the face has one), without vertical "@" faces; in name order, no repeats.
std::vector<std::string> FixedPitchJapaneseFaces();
