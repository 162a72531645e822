// Backlog text sprites (logsp family): the cell size from the font, pitch and shadow, one
// alpha-masked cell per colour, visibility, the sprite's name and the window removed first.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "graphics/image_descriptor.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

struct LogSpriteCase {
  const char* name;
  const char* define;
  const char* body;  // ends with sprite 5 made
  int cellWidth, cellHeight, cells;
  bool visible;
};

class LogSprite : public testing::TestWithParam<LogSpriteCase> {};

TEST_P(LogSprite, HasItsCellsAndVisibility) {
  const LogSpriteCase& c = GetParam();
  const ScriptRun run = RunText(c.define, c.body, "quit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Engine& e = run.engine();
  const Sprite& s = e.graphics.run.sprites.sprites[5];
  EXPECT_EQ(s.spec, "bklg");
  EXPECT_EQ(s.x, 30);
  EXPECT_EQ(s.y, 40);
  EXPECT_EQ(s.visible, c.visible ? 1 : 0);
  EXPECT_EQ(s.slot.transparencyMode, TransparencyMode::AlphaMask);
  EXPECT_EQ(s.slot.cellCount, c.cells);
  EXPECT_EQ(s.slot.surface.width, 2 * c.cellWidth * c.cells);
  EXPECT_EQ(s.slot.surface.height, c.cellHeight);
  EXPECT_FALSE(e.text.window.shown);
}

// The window font is 26 x 26 with an advance of 26 x 28 and the one-pixel shadow.
const LogSpriteCase kCases[] = {
    {"ShadowAddsOnePixel", "", "ａ\nlogsp 5,\"ＡＢ\",30,40", 2 * 26 + 1 + 2, 28 + 2, 1, true},
    {"WithoutShadow", "",
     "setwindow 21,16,23,16,26,26,0,2,0,1,0,#999999,0,0,639,479\nlogsp 5,\"ＡＢ\",30,40",
     2 * 26 + 2, 28 + 2, 1, true},
    {"ShadeDistanceAddsItsOffsets", "shadedistance 3,4", "logsph 5,\"ＡＢ\",30,40", 2 * 26 + 3 + 2,
     28 + 4 + 2, 1, false},
    {"LongestLineAndLineCountOfAPage", "", "ａｂｃ\nｄ\ntextcommit\ngetlog $0,1\nlogsp 5,$0,30,40",
     3 * 26 + 1 + 2, 2 * 28 + 2, 1, true},
    {"RubyCountsItsBaseOnly", "", "logsp 5,\"(ＡＢ/るびるびるび)\",30,40", 2 * 26 + 1 + 2, 28 + 2,
     1, true},
    {"OwnSizeAndPitch", "", "logsph2 5,\"ＡＢ\",30,40,10,12,2,3", 2 * 12 + 1 + 2, 15 + 2, 1, false},
    {"OneCellPerColour", "", "logsp2 5,\"ＡＢ\",30,40,10,12,2,3,#ff0000,\"#00ff00\",#0000ff",
     2 * 12 + 1 + 2, 15 + 2, 3, true},
};

INSTANTIATE_TEST_SUITE_P(Sizes, LogSprite, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each cell holds the text in its own colour on black beside a mask that is white around the
// text and darker where it is drawn.
TEST(LogSpriteCells, ColourBesideMask) {
  const ScriptRun run = RunText("", "logsp 5,\"ＡＢ\",0,0,#ff0000,#00ff00", "quit\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const Surface& s = run.engine().graphics.run.sprites.sprites[5].slot.surface;
  const int cw = s.width / 4;
  for (int cell = 0; cell < 2; ++cell) {
    int inked = 0, masked = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < cw; ++x) {
        const uint8_t* colour = s.Row(y) + 3 * (2 * cw * cell + x);
        const uint8_t* mask = colour + 3 * cw;
        const int channel = cell == 0 ? 2 : 1;
        const uint8_t lit = colour[channel];
        const uint8_t other = colour[3 - channel];
        EXPECT_EQ(other, 0);
        EXPECT_EQ(colour[0], 0);
        if (lit > 0) ++inked;
        if (mask[0] < 255) ++masked;
        if (lit == 0 && x > 0 && colour[channel - 3] == 0) {
          EXPECT_EQ(mask[0], 255) << x << "," << y;
        }
      }
    }
    EXPECT_GT(inked, 0) << cell;
    EXPECT_GE(masked, inked) << cell;
  }
}

// Sizes no picture can have stop the script with a message or draw nothing; none crash.
TEST(LogSpriteCells, UnusableSizesDoNotCrash) {
  for (const char* body : {"logsp2 5,\"ＡＢ\",0,0,-5,-5,-40,-40", "logsp2 5,\"ＡＢ\",0,0,0,0,0,0",
                           "logsp2 5,\"ＡＢ\",0,0,99999,99999,0,0", "logsp 5,\"\",0,0"}) {
    const ScriptRun run = RunText("", body, "quit\n");
    if (run.error) {
      EXPECT_NE(run.ErrorMessage().find("は作れません"), std::string::npos) << body;
    }
  }
}

}  // namespace
