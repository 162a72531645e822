// Ruby markup: the base moves right by half the excess of a wider ruby, the column by the
// excess in cells, and the ruby is drawn above the base at its own size.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "support/text_fixture.h"
#include "text/output.h"
#include "text/text_state.h"

namespace {

struct RubyFixture {
  RubyFixture() {
    TextWindow& w = t.engine().text.window;
    w.textSpeed = 0;
    w.shadow = false;
    RubySettings& ruby = t.engine().text.page.ruby;
    ruby.on = true;
    ruby.width = ruby.height = -1;  // half the font size, as a bare rubyon sets it
  }
  bool Lit(int x, int y) { return t.engine().graphics.run.display.Row(y)[3 * x] != 0; }
  TextEngine t;
};

TEST(RubyTest, WiderRubyShiftsTheBaseAndTheNextCharacter) {
  RubyFixture f;
  OutputText(f.t.engine(), Sjis("(漢/かんじ)あ"));
  // Ruby 3 x 13 = 39 against a 26-pixel base: excess 13, base moved by 6; glyphs sit
  // advance y - font height = 2 pixels down to leave room for the ruby.
  const int baseY = 16 + 2 + 1;
  EXPECT_FALSE(f.Lit(21 + 5, baseY));
  EXPECT_TRUE(f.Lit(21 + 6, baseY));
  EXPECT_TRUE(f.Lit(21 + 6 + 25, baseY));
  EXPECT_FALSE(f.Lit(21 + 6 + 26, baseY));
  EXPECT_FALSE(f.Lit(21 + 37, baseY));
  EXPECT_TRUE(f.Lit(21 + 38, baseY));  // "あ" after the second half of the excess
  // The ruby cells (13 x 13) above the base, pitch 52 * 2 / 7 = 14, from the "(" position.
  EXPECT_TRUE(f.Lit(21, 5));
  EXPECT_TRUE(f.Lit(21 + 14, 5));
  EXPECT_TRUE(f.Lit(21 + 28 + 12, 17));
  EXPECT_FALSE(f.Lit(21, 4));
  EXPECT_EQ(f.t.Record(), "(漢/かんじ)あ\n");
}

TEST(RubyTest, ExcessOfAWholeCellMovesTheColumn) {
  RubyFixture f;
  OutputText(f.t.engine(), Sjis("(漢/あいうえお)/"));
  EXPECT_EQ(f.t.engine().text.window.column, 2);  // the base and 39 / 26 = 1 more
}

TEST(RubyTest, MarkupWithoutRubyOnDrawsOnlyTheBaseInPlace) {
  RubyFixture f;
  f.t.engine().text.page.ruby.on = false;
  OutputText(f.t.engine(), Sjis("(漢/かんじ)"));
  EXPECT_TRUE(f.Lit(21, 16));
  EXPECT_FALSE(f.Lit(20, 16));
}

}  // namespace
