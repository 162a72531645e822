/*
 * Draws one character at triple size into a shared surface, reduces it to a coverage value per
 * screen pixel and blends colour and shadow with it. DrawGlyph writes to the display and keeps the
 * text layer and coverage map in step with it, while DrawGlyphOnto blends into the surface it is
 * given. Both start with RasteriseGlyph, whose result lives in the page state and holds only until
 * the next glyph is rasterised.
 */
#include "text/glyph.h"

#include <algorithm>

#include "graphics/blend.h"
#include "graphics/glyph_coverage.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "platform/screen_rect.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/window_screen.h"

namespace {

bool OnScreen(const Surface& s, int x, int y) {
  return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// Scales the three colour bytes by the uncovered share, 255 - a. Positions off the surface are
// skipped, so callers may pass shifted shadow positions unchecked.
void Darken(Surface& s, int x, int y, uint8_t a) {
  if (!OnScreen(s, x, y)) return;
  uint8_t* p = s.Row(y) + 3 * x;
  for (int c = 0; c < 3; ++c) p[c] = mul(p[c], 255 - a);
}

void Quarter(Surface& s, int x, int y) {
  if (!OnScreen(s, x, y)) return;
  uint8_t* p = s.Row(y) + 3 * x;
  for (int c = 0; c < 3; ++c) p[c] >>= 2;
}

// The pixels a glyph and its shadow touch.
ScreenRect GlyphArea(const GlyphDraw& draw) {
  // Sums are made in 64 bits before clamping, so large offsets cannot overflow. The right side
  // gets at least one extra pixel for the right-neighbour shadows: x 100, width 24 and shadeDx -3
  // give 97 to 125.
  return {ClampPosition(int64_t{draw.x} + std::min(draw.shadeDx, 0)),
          ClampPosition(int64_t{draw.y} + std::min(draw.shadeDy, 0)),
          ClampPosition(int64_t{draw.x} + draw.cellWidth + std::max(draw.shadeDx, 1)),
          ClampPosition(int64_t{draw.y} + draw.cellHeight + std::max(draw.shadeDy, 0))};
}

}  // namespace

FontRenderer& Fonts(Engine& engine) {
  if (!engine.text.fonts) engine.text.fonts = CreateSystemFontRenderer();
  return *engine.text.fonts;
}

FontRequest GlyphFont(const std::string& face, int width, int height, bool vertical, bool bold,
                      bool swapped) {
  FontRequest font;
  // The "@" prefix asks for the vertical form of the face, and RasteriseGlyph tests for it to
  // choose its start position.
  font.face = vertical ? "@" + face : face;
  font.height = 3 * (swapped ? width : height);
  font.width = 3 * (swapped ? height : width) / 2;
  font.bold = bold;
  return font;
}

namespace {

// Draws `chars` at triple size into the GlyphSurface, which is returned.
const Surface& RasteriseGlyph(Engine& engine, std::string_view chars, const GlyphDraw& draw) {
  Surface& glyph = engine.text.page.glyphSurface;
  const int needW = 3 * draw.cellWidth, needH = 3 * draw.cellHeight;
  // The surface is reused between glyphs and replaced when either side is too small. Clearing it
  // below removes the previous character.
  if (glyph.width < needW || glyph.height < needH) glyph = MakeSurface(needW, needH);
  FillSurface(glyph, 0);
  const bool vertical = !draw.font.face.empty() && draw.font.face[0] == '@';
  const int gx = vertical ? needW : 0;
  FontRenderer& fonts = Fonts(engine);
  fonts.Draw(glyph, gx, 0, chars, draw.font);
  // The shift is one pixel at triple size, so it thickens strokes by about a third of a screen
  // pixel.
  if (draw.bold) fonts.Draw(glyph, gx + 1, 0, chars, draw.font);
  return glyph;
}

// The shade-distance shadow: the glyph's coverage darkens the target at the shade offset.
void DarkenAtShadeDistance(Surface& target, const Surface& glyph, const GlyphDraw& draw) {
  // Callers run this before laying any colour, so that the shadow stays beneath the glyph.
  if (draw.shadow != GlyphShadow::Distance) return;
  const int x = ClampPosition(int64_t{draw.x} + draw.shadeDx);
  const int y = ClampPosition(int64_t{draw.y} + draw.shadeDy);
  for (int j = 0; j < draw.cellHeight; ++j)
    for (int i = 0; i < draw.cellWidth; ++i)
      Darken(target, x + i, y + j, SmoothedCoverage(glyph, i, j));
}

}  // namespace

void DrawGlyphOnto(Engine& engine, Surface& target, std::string_view chars, const GlyphDraw& draw) {
  const Surface& glyph = RasteriseGlyph(engine, chars, draw);
  const ColourBytes colour(draw.colour);
  DarkenAtShadeDistance(target, glyph, draw);
  for (int j = 0; j < draw.cellHeight; ++j) {
    const int y = draw.y + j;
    for (int i = 0; i < draw.cellWidth; ++i) {
      const int x = draw.x + i;
      const uint8_t a = SmoothedCoverage(glyph, i, j);
      if (OnScreen(target, x, y)) LayCoverage(target.Row(y) + 3 * x, colour.bgr, a);
      // Going left to right, the next column lays its colour over this darkening. The call stands
      // outside the check above because x + 1 can be on the surface when x is -1.
      if (draw.shadow == GlyphShadow::RightPixel) Darken(target, x + 1, y, a);
    }
  }
}

void DrawGlyph(Engine& engine, std::string_view chars, const GlyphDraw& draw) {
  const Surface& glyph = RasteriseGlyph(engine, chars, draw);
  Surface& display = engine.graphics.run.display;
  // The loop below checks positions against the display alone, then uses them for the layer and
  // the coverage map too.
  EnsureTextLayer(engine);
  Surface& layer = engine.text.page.layer;
  std::vector<uint8_t>& coverage = engine.text.page.coverage;
  const uint8_t colour[3] = {static_cast<uint8_t>(draw.colour),
                             static_cast<uint8_t>(draw.colour >> 8),
                             static_cast<uint8_t>(draw.colour >> 16)};
  DarkenAtShadeDistance(display, glyph, draw);
  for (int j = 0; j < draw.cellHeight; ++j) {
    const int y = draw.y + j;
    for (int i = 0; i < draw.cellWidth; ++i) {
      const int x = draw.x + i;
      const uint8_t a = SmoothedCoverage(glyph, i, j);
      if (OnScreen(display, x, y)) {
        uint8_t* d = display.Row(y) + 3 * x;
        uint8_t* l = layer.Row(y) + 3 * x;
        for (int c = 0; c < 3; ++c) {
          // The layer keeps the colour already multiplied by its coverage; the display gets the
          // same product over what remains of its old value.
          l[c] = mul(colour[c], a);
          d[c] = static_cast<uint8_t>(std::min(255, mul(d[c], 255 - a) + l[c]));
        }
        // Coverage rows run bottom-up: on a 640 x 480 display, row 0 starts at 479 * 640 = 306560.
        coverage[x + static_cast<size_t>(display.height - y - 1) * display.width] = a;
      }
      if (draw.shadow == GlyphShadow::RightPixel) Darken(display, x + 1, y, a);
      if (draw.shadow == GlyphShadow::RubyQuarter && a > 64) Quarter(display, x + 1, y);
    }
  }
  // Sprites that lie over the text window (`windowback`) stay over the new glyph.
  if (draw.typed && engine.graphics.game.windowBack) RecomposeCell(engine, GlyphArea(draw));
}
