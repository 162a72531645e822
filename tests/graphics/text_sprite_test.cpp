// Text sprites: the picture made of a ":s" ImageSpec, its size, cells and masks, drawn with the
// cell font (each character fills its cell) so positions show in the pixels.
#include <gtest/gtest.h>

#include <string>

#include "graphics/image_load.h"
#include "graphics/sprite_slot.h"
#include "script/variables.h"
#include "support/cell_font.h"
#include "support/fatal.h"
#include "support/pictures.h"
#include "support/text_fixture.h"
#include "text/text_state.h"

namespace {

// An engine with the cell font and a text window font of 20 x 20, advance 20, no shading.
struct SpriteEngine {
  TestEngine test;
  Engine& engine = *test.engine;
  SpriteEngine() {
    engine.text.fonts = std::make_shared<CellFont>();
    TextWindow& w = engine.text.window;
    w.fontWidth = w.fontHeight = w.advanceX = 20;
    w.shadow = false;
    w.bold = false;
  }
  SpriteSlot Load(const std::string& utf8Spec) {
    SpriteSlot slot;
    LoadImageSpec(engine, slot, Sjis(utf8Spec));
    return slot;
  }
};

// One row of a picture from x0 for `count` pixels: "x" for 0 (black, or opaque in a mask), "."
// for white (clear in a mask), "c" for any other colour.
std::string Row(const Surface& surface, int y, int x0, int count) {
  std::string out;
  for (int x = x0; x < x0 + count; ++x) {
    const uint32_t pixel = PixelAt(surface, x, y);
    out += pixel == 0 ? 'x' : (pixel == 0xffffff ? '.' : 'c');
  }
  return out;
}

struct SpriteCase {
  const char* name;
  const char* spec;  // UTF-8
  int shade;         // 0 off, 1 on, 2 on with the distance (2, 3)
  int width, height, cells;
  const char* maskRow0;    // the mask half of cell 0, row 0
  const char* colourRow1;  // the colour half of cell 0, row 1
};

class TextSpriteTest : public testing::TestWithParam<SpriteCase> {};

TEST_P(TextSpriteTest, DrawsTheCellsBesideTheirMasks) {
  const SpriteCase& c = GetParam();
  SpriteEngine sprites;
  TextWindow& w = sprites.engine.text.window;
  w.shadow = c.shade != 0;
  TextGameSettings& game = sprites.engine.text.game;
  game.shadeDistanceGiven = c.shade == 2;
  game.shadeDx = 2;
  game.shadeDy = 3;
  const SpriteSlot slot = sprites.Load(c.spec);
  ASSERT_EQ(slot.surface.width, c.width);
  ASSERT_EQ(slot.surface.height, c.height);
  EXPECT_EQ(slot.cellCount, c.cells);
  EXPECT_EQ(slot.transparencyMode, TransparencyMode::AlphaMask);
  EXPECT_EQ(slot.textFlag, 1);
  EXPECT_EQ(slot.cellInterval, kNoTimedAnimation);
  EXPECT_EQ(slot.animationMode, 3);
  const int cw = c.width / c.cells / 2;
  EXPECT_EQ(Row(slot.surface, 0, cw, cw), c.maskRow0);
  EXPECT_EQ(Row(slot.surface, 1, 0, cw), c.colourRow1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextSpriteTest,
    testing::Values(
        // Two full-width characters of the window font: cells 40 wide.
        SpriteCase{"TwoColours", ":s#ffffff#ff0000ＡＢ", 0, 160, 20, 2,
                   "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                   "........................................"},
        // A blank moves the text by one byte and leaves the pen: 5 bytes make the cell 50 wide.
        SpriteCase{"BlankKeepsThePen", ":s#ffffffＡ Ｂ", 0, 100, 20, 1,
                   "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..........",
                   "........................................xxxxxxxxxx"},
        // The last of an odd number of bytes pairs with the end and is not drawn.
        SpriteCase{"OddByteEndsTheText", ":s#ffffffabc", 0, 60, 20, 1,
                   "xxxxxxxxxxxxxxxxxxxx..........", "....................xxxxxxxxxx"},
        // W 10, H 10, pitch 2: cell 4 x 12 / 2 = 24; characters 10 wide every 12 pixels.
        SpriteCase{"ExplicitPitch", ":s/10,10,2,1;#808080ＡＢ", 0, 48, 10, 1,
                   "xxxxxxxxxx..xxxxxxxxxx..", "ccccccccccxxccccccccccxx"},
        // A negative pitch adds the overlap back: 4 x 6 / 2 + 4 = 16.
        SpriteCase{"NegativePitch", ":s/10,10,-4,1;#808080ＡＢ", 0, 32, 10, 1, "xxxxxxxxxxxxxxxx",
                   "cccccccccccccccc"},
        // Outlined: 2 more each way; black at the four neighbours of (1, 1), the colour there.
        SpriteCase{"Outlined", ":s/10,10,0,2;#808080Ａ", 0, 24, 12, 1, ".xxxxxxxxxx.",
                   "xccccccccccx"},
        // Smoothed at triple size: full coverage inside the character gives the exact colour.
        SpriteCase{"Smoothed", ":s/10,10,0,0;#808080Ａ", 0, 20, 10, 1, "xxxxxxxxxx", "cccccccccc"},
        // Shading without a distance widens the cell by one; smoothed text darkens the pixel
        // right of each covered one, which becomes opaque black.
        SpriteCase{"SmoothedShadeRight", ":s/10,10,0,0;#808080Ａ", 1, 22, 10, 1, "xxxxxxxxxxx",
                   "ccccccccccx"},
        SpriteCase{"PlainShadeWidens", ":s#ffffffＡＢ", 1, 82, 20, 1,
                   "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx.",
                   "........................................x"},
        // With a distance the cell grows by (2, 3) and the shadow lies that far off.
        SpriteCase{"SmoothedShadeDistance", ":s/10,10,0,0;#808080Ａ", 2, 24, 13, 1, "xxxxxxxxxx..",
                   "ccccccccccxx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextSpriteFontTest, SpriteFontIsSmoothedAtItsOwnSize) {
  SpriteEngine sprites;
  SpriteTextFont& font = sprites.engine.text.game.spriteFont;
  font.width = 8;
  font.height = 6;
  font.advanceX = 8;
  const SpriteSlot slot = sprites.Load(":s#ffffffＡＢ");
  ASSERT_EQ(slot.surface.width, 32);
  ASSERT_EQ(slot.surface.height, 6);
  EXPECT_EQ(Row(slot.surface, 5, 0, 16), "................");
  EXPECT_EQ(Row(slot.surface, 5, 16, 16), "xxxxxxxxxxxxxxxx");
}

TEST(TextSpriteFontTest, StringVariableGivesTheTextAtLoadTime) {
  SpriteEngine sprites;
  SetStrVar(sprites.engine, 3, Sjis("ＡＢ"));
  const SpriteSlot slot = sprites.Load(":s#ffffff#ff0000$3");
  EXPECT_EQ(slot.surface.width, 160);
  EXPECT_EQ(PixelAt(slot.surface, 80, 0), 0xff0000u);
  EXPECT_EQ(PixelAt(slot.surface, 120, 0), 0u);
}

TEST(TextSpriteFontTest, EmptyTextMakesNoPicture) {
  SpriteEngine sprites;
  SetStrVar(sprites.engine, 3, "");
  const SpriteSlot slot = sprites.Load(":s#ffffff$3");
  EXPECT_FALSE(HasPicture(slot));
  EXPECT_EQ(slot.textFlag, 1);
}

TEST(TextSpriteFontTest, ColoursMustBeGiven) {
  SpriteEngine sprites;
  EXPECT_EQ(ExpectErrorBox([&] { sprites.Load(":s#12zz56Ａ"); }).message,
            "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定してください。");
  EXPECT_EQ(ExpectErrorBox([&] { sprites.Load(":sＡ"); }).message,
            "画像タグ:sの次は色指定#rrggbbです。");
}

TEST(TextSpriteFontTest, HugeSizesAreRefused) {
  SpriteEngine sprites;
  const ReportedError error =
      ExpectErrorBox([&] { sprites.Load(":s/100000,100000,0,1;#ffffffＡ"); });
  EXPECT_EQ(error.message, "画像の大きさ200000x100000は作れません。");
}

}  // namespace
