/*
 * Draws coloured text in two passes: InkOf has the renderer from CharacterFonts draw into a
 * temporary picture, and StampInk uses that picture as a mask, which PaintText does once without
 * an offset.
 */
#include "graphics/font_paint.h"

#include <algorithm>

#include "graphics/glyph_coverage.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

FontRenderer& CharacterFonts(Engine& engine) {
  return engine.graphics.process.layers.textWindow.fonts(engine);
}

Surface InkOf(Engine& engine, int width, int height, int x, int y, std::string_view sjis,
              const FontRequest& font) {
  Surface ink = MakeSurface(width, height);
  CharacterFonts(engine).Draw(ink, x, y, sjis, font);
  return ink;
}

void StampInk(const Surface& ink, Surface& target, int dx, int dy, uint32_t colour) {
  const ColourBytes bytes(colour);
  // Clips to both pictures: with dy = -2, target row 0 reads ink row 2.
  const int top = std::max(0, dy), bottom = std::min(target.height, ink.height + dy);
  const int left = std::max(0, dx), right = std::min(target.width, ink.width + dx);
  for (int y = top; y < bottom; ++y) {
    const uint8_t* from = ink.Row(y - dy);
    uint8_t* to = target.Row(y);
    // One byte of the pixel decides; a nonzero value counts as fully covered, so nothing is
    // blended.
    for (int x = left; x < right; ++x)
      if (from[3 * (x - dx)] != 0) std::copy_n(bytes.bgr, 3, to + 3 * x);
  }
}

void PaintText(Engine& engine, Surface& target, int x, int y, std::string_view sjis,
               const FontRequest& font, uint32_t colour) {
  StampInk(InkOf(engine, target.width, target.height, x, y, sjis, font), target, 0, 0, colour);
}
