// Where the text window meets the rest of the game: the face taken at the end of the define
// block, the window chips following `textoff` and `texton`, and the window effect.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

struct FaceCase {
  const char* name;
  const char* define;
  const char* face;  // UTF-8
};

const FaceCase kFaces[] = {
    {"BuiltInDefault", "", "ＭＳ ゴシック"},
    {"DefaultfontGiven", "defaultfont \"ＭＳ 明朝\"", "ＭＳ 明朝"},
    {"DefaultfontWinsOverSetfont", "setfont \"ABC\":defaultfont \"ＭＳ 明朝\"", "ＭＳ 明朝"},
};

class DefineEndFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(DefineEndFaceTest, TextIsTypedInTheDefaultFace) {
  const FaceCase& c = GetParam();
  ScriptRun run = RunText(c.define, "textspeed 0\nあ");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const auto& font = dynamic_cast<const TestFont&>(*run.engine().text.fonts);
  ASSERT_FALSE(font.calls.empty());
  EXPECT_EQ(font.calls.front().font.face, Sjis(c.face));
}

INSTANTIATE_TEST_SUITE_P(Cases, DefineEndFaceTest, testing::ValuesIn(kFaces),
                         [](const auto& info) { return info.param.name; });

// "chip.bmp": an 8 x 4 red picture.
void WriteRedChip(const ScratchDir& dir) {
  BmpLayout chip;
  chip.width = 8;
  chip.height = 4;
  chip.pixels = Rows24(8, std::vector<uint32_t>(32, 0xff0000));
  dir.Write("chip.bmp", BmpBytes(chip));
}

// Sprite 5, an 8 x 4 red picture, is a window chip outside a small window; the window is on the
// screen before the body runs.
struct ChipCase {
  const char* name;
  const char* body;
  int visible;
  uint32_t shown;  // the screen at the chip
};

const ChipCase kChips[] = {
    {"TextoffHidesTheChips", "textoff", 0, 0x000000},
    {"TextonShowsThemAgain", "textoff:texton", 1, 0xff0000},
};

class WindowChipTest : public testing::TestWithParam<ChipCase> {};

TEST_P(WindowChipTest, ChipsFollowTheWindow) {
  const ChipCase& c = GetParam();
  ScratchDir dir;
  WriteRedChip(dir);
  ScriptRun run = RunTextIn(dir, "windowchip 5",
                            "lsp 5,\":c;chip.bmp\",400,300:print 1:"
                            "setwindow 21,16,10,5,26,26,0,2,0,1,1,#999999,0,0,300,200:textspeed 0\n"
                            "あ/\n" +
                                std::string(c.body));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.engine().graphics.run.sprites.sprites[5].visible, c.visible);
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 402, 301), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowChipTest, testing::ValuesIn(kChips),
                         [](const auto& info) { return info.param.name; });

// Sprite 0, an 8 x 4 red picture, lies where the first character is typed. Behind the window it
// is tinted or covered by the text; with `windowback` it stays on top in every path that shows
// the window.
struct WindowBackCase {
  const char* name;
  const char* define;
  const char* body;
  uint32_t shown;  // the screen inside the sprite
};

const WindowBackCase kWindowBack[] = {
    {"TextonTintsTheSprite", "", "print 1:texton", 0x990000},
    {"TextonAfterPrintLeavesItOnTop", "windowback", "print 1:texton", 0xff0000},
    {"TypedTextCoversTheSprite", "", "print 1\nあ", 0xffffff},
    {"TypedTextLeavesItOnTop", "windowback", "print 1\nあ", 0xff0000},
};

class WindowBackTest : public testing::TestWithParam<WindowBackCase> {};

TEST_P(WindowBackTest, SpritesInFrontStayOverTheWindow) {
  const WindowBackCase& c = GetParam();
  ScratchDir dir;
  WriteRedChip(dir);
  std::string body = "textspeed 0:lsp 0,\":c;chip.bmp\",21,16:" + std::string(c.body);
  ScriptRun run = RunTextIn(dir, c.define, body);
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.engine().graphics.run.display, 23, 17), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowBackTest, testing::ValuesIn(kWindowBack),
                         [](const auto& info) { return info.param.name; });

// The time the body takes on the virtual clock shows which effect showed or hid the window.
struct EffectCase {
  const char* name;
  const char* effect;  // windoweffect operands
  const char* before;  // run before the clock starts
  const char* timed;
  int halfSeconds;  // whole 500 ms periods the timed part takes
};

const EffectCase kEffects[] = {
    {"InstantByDefault", "1", "", "texton", 0},
    {"TextonFades", "10,500", "", "texton", 1},
    {"TextTypedShowsTheWindowWithIt", "10,500", "", "あ/", 1},
    {"TextoffFades", "10,500", "あ/", "textoff", 1},
    {"TexthideFades", "10,500", "あ/", "texthide", 1},
    {"PageClearStaysInstant", "10,500", "あ/", "textclear", 0},
};

class WindowEffectTest : public testing::TestWithParam<EffectCase> {};

TEST_P(WindowEffectTest, ShowsAndHidesTheWindowWithIt) {
  const EffectCase& c = GetParam();
  ScriptRun run =
      RunText("", "textspeed 0:windoweffect " + std::string(c.effect) + "\n" + c.before +
                      "\nresettimer\n" + c.timed + "\ngettimer %0:mov %1,%0/500");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), c.halfSeconds) << run.Num(0) << " ms";
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowEffectTest, testing::ValuesIn(kEffects),
                         [](const auto& info) { return info.param.name; });

TEST(WindowEffectTest, RuleWipesReadTheirMask) {
  ScriptRun run = RunText("", "windoweffect 18,300,\"mask.bmp\":mov %1,5");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(1), 5);
  const WindowEffect& effect = run.engine().text.windowEffect;
  EXPECT_EQ(effect.type, 18);
  EXPECT_EQ(effect.durationMs, 300);
  EXPECT_EQ(effect.image, "mask.bmp");
}

}  // namespace
