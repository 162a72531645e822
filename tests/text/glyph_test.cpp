// Glyph smoothing and blending on a synthetic glyph: coverage from the 3 x 3 weighted blocks,
// the blend into the display, the TextLayer and CoverageMap, and the shadows.
#include "text/glyph.h"

#include <gtest/gtest.h>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "support/text_fixture.h"
#include "text/text_state.h"

namespace {

const uint8_t* Pixel(const Surface& s, int x, int y) {
  return s.Row(y) + 3 * x;
}

uint8_t CoverageAt(Engine& engine, int x, int y) {
  return engine.text.page
      .coverage[x + static_cast<size_t>(engine.screen.height - y - 1) * engine.screen.width];
}

struct Fixture {
  Fixture() {
    // A full 3 x 3 block for cell pixel (1, 1) and one corner pixel of the block of (2, 1).
    for (int dy = 3; dy < 6; ++dy)
      for (int dx = 3; dx < 6; ++dx) t.font->pixels.emplace_back(dx, dy);
    t.font->pixels.emplace_back(6, 3);
    FillSurface(t.engine().graphics.run.display, 0x808080);
  }
  GlyphDraw Draw(GlyphShadow shadow) {
    GlyphDraw draw;
    draw.x = 100;
    draw.y = 50;
    draw.cellWidth = draw.cellHeight = 4;
    draw.font = GlyphFont("", 4, 4, false, false, false);
    draw.colour = 0xff0000;
    draw.shadow = shadow;
    draw.shadeDx = 2;
    draw.shadeDy = 1;
    return draw;
  }
  TextEngine t;
};

TEST(GlyphTest, SmoothsAndBlendsIntoDisplayLayerAndCoverage) {
  Fixture f;
  Engine& engine = f.t.engine();
  DrawGlyph(engine, Sjis("あ"), f.Draw(GlyphShadow::None));
  const Surface& d = engine.graphics.run.display;
  EXPECT_EQ(CoverageAt(engine, 101, 51), 255);
  EXPECT_EQ(CoverageAt(engine, 102, 51), 255 >> 4);  // weight 1 of 16
  EXPECT_EQ(CoverageAt(engine, 100, 50), 0);
  // Full coverage: the text colour (BGR order).
  EXPECT_EQ(Pixel(d, 101, 51)[2], 255);
  EXPECT_EQ(Pixel(d, 101, 51)[1], 0);
  // Partial coverage: mixed through the multiplication table.
  EXPECT_EQ(Pixel(d, 102, 51)[2], mul(128, 255 - 15) + mul(255, 15));
  EXPECT_EQ(Pixel(d, 102, 51)[0], mul(128, 255 - 15));
  EXPECT_EQ(Pixel(d, 100, 50)[0], 128);
  const Surface& layer = engine.text.page.layer;
  EXPECT_EQ(Pixel(layer, 102, 51)[2], mul(255, 15));
  EXPECT_EQ(Pixel(layer, 102, 51)[0], 0);
}

TEST(GlyphTest, OnePixelShadowDarkensTheRightNeighbour) {
  Fixture f;
  Engine& engine = f.t.engine();
  DrawGlyph(engine, Sjis("あ"), f.Draw(GlyphShadow::RightPixel));
  const Surface& d = engine.graphics.run.display;
  // (102, 51) was darkened by the full coverage left of it, then got its own 15.
  EXPECT_EQ(Pixel(d, 102, 51)[0], 0);
  EXPECT_EQ(Pixel(d, 102, 51)[2], mul(255, 15));
  EXPECT_EQ(Pixel(d, 103, 51)[0], mul(128, 255 - 15));
  EXPECT_EQ(CoverageAt(engine, 103, 51), 0);  // the shadow is not part of the text
}

TEST(GlyphTest, ShadeDistanceDarkensTheOffsetCellFirst) {
  Fixture f;
  Engine& engine = f.t.engine();
  DrawGlyph(engine, Sjis("あ"), f.Draw(GlyphShadow::Distance));
  const Surface& d = engine.graphics.run.display;
  EXPECT_EQ(Pixel(d, 103, 52)[0], 0);                   // (101, 51) moved by (2, 1)
  EXPECT_EQ(Pixel(d, 102, 51)[0], mul(128, 255 - 15));  // no one-pixel shadow
}

TEST(GlyphTest, BoldDrawsTwiceOnePixelApart) {
  Fixture f;
  GlyphDraw draw = f.Draw(GlyphShadow::None);
  draw.bold = true;
  DrawGlyph(f.t.engine(), Sjis("あ"), draw);
  ASSERT_EQ(f.t.font->calls.size(), 2u);
  EXPECT_EQ(f.t.font->calls[1].x, f.t.font->calls[0].x + 1);
}

TEST(GlyphTest, FontIsTripleSizeAndVerticalStartSwapsSizes) {
  FontRequest font = GlyphFont("F", 20, 30, false, true, false);
  EXPECT_EQ(font.height, 90);
  EXPECT_EQ(font.width, 30);
  EXPECT_TRUE(font.bold);
  font = GlyphFont("F", 20, 30, true, false, true);
  EXPECT_EQ(font.face, "@F");
  EXPECT_EQ(font.height, 60);
  EXPECT_EQ(font.width, 45);
}

}  // namespace
