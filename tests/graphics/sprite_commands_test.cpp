// The sprite, standing-picture, background and effect commands run from scripts.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/compose.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "platform/encoding.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// Runs short scripts in a folder of small pictures and checks what they leave behind: the sprite
// and standing-picture tables, the dirty rectangle, script variables and single pixels of the
// display. Most pictures are one flat colour, so a pixel tells at once which picture covers that
// spot, and probes sit on both sides of an edge to fix position and size. Commands given effect 0
// change the tables without showing anything, so a test that looks at the display needs a later
// command that draws.
std::string Bmp(int width, int height, uint32_t rgb) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.pixels = Rows24(width, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgb));
  return BmpBytes(layout);
}

// A game folder with a few pictures: a.bmp 8 x 4 red, b.bmp 100 x 50 green, small.bmp 4 x 2
// blue, mask.bmp (alpha picture, 2 cells of 4 x 2 with the mask beside each).
struct Game {
  ScratchDir dir;
  Game() {
    dir.Write("a.bmp", Bmp(8, 4, 0xff0000));
    dir.Write("b.bmp", Bmp(100, 50, 0x00ff00));
    dir.Write("small.bmp", Bmp(4, 2, 0x0000ff));
    dir.Write("mask.bmp", Bmp(8, 2, 0x808080));
  }
  // Puts the define text before game and the start text after *start, and adds the closing end
  // itself. A script error is reported with EXPECT because ASSERT cannot be used in a function
  // that returns a value; the test then goes on with the failed run.
  ScriptRun Run(const std::string& define, const std::string& start) {
    ScriptRun run = RunScriptIn(dir, "*define\n" + define + "\ngame\n*start\n" + start + "\nend\n");
    EXPECT_FALSE(run.error) << run.ErrorMessage();
    return run;
  }
  ScriptRun Run(const std::string& start) { return Run("", start); }
};

// The reference points into the run's engine, so the run must outlive it.
const Sprite& SpriteOf(const ScriptRun& run, int n) {
  return run.engine().graphics.run.sprites.sprites[n];
}

// Reads the engine's own display surface, not the frame the platform presented.
uint32_t Shown(const ScriptRun& run, int x, int y) {
  return PixelAt(run.engine().graphics.run.display, x, y);
}

// The 8 x 4 picture at (10, 20) covers columns 10 to 17 and rows 20 to 23, so (17, 23) is its last
// pixel while (18, 23) and (9, 20) lie just outside.
TEST(SpriteCommandsTest, LspLoadsAndPrintShowsIt) {
  Game game;
  const ScriptRun run = game.Run("lsp 3,\":c;a.bmp\",10,20:print 1");
  const Sprite& sprite = SpriteOf(run, 3);
  EXPECT_EQ(sprite.x, 10);
  EXPECT_EQ(sprite.y, 20);
  EXPECT_EQ(sprite.visible, 1);
  EXPECT_EQ(Shown(run, 10, 20), 0xff0000u);
  EXPECT_EQ(Shown(run, 17, 23), 0xff0000u);
  EXPECT_EQ(Shown(run, 18, 23), 0u);
  EXPECT_EQ(Shown(run, 9, 20), 0u);
}

// The first run proves that print alone does not reveal the sprite, so the red pixel of the second
// run comes from vsp.
TEST(SpriteCommandsTest, LsphLoadsHiddenAndVspShowsIt) {
  Game game;
  const ScriptRun hidden = game.Run("lsph 3,\":c;a.bmp\",0,0:print 1");
  EXPECT_EQ(Shown(hidden, 0, 0), 0u);
  const ScriptRun shown = game.Run("lsph 3,\":c;a.bmp\",0,0:vsp 3,1:print 1");
  EXPECT_EQ(Shown(shown, 0, 0), 0xff0000u);
}

// The print has to come first: it empties the dirty rectangle that lsp marked, so anything found
// there afterwards would come from vsp.
TEST(SpriteCommandsTest, VspWithTheSameValueMarksNothing) {
  Game game;
  const ScriptRun run = game.Run("lsp 3,\":c;a.bmp\",0,0:print 1:vsp 3,1");
  EXPECT_TRUE(run.engine().graphics.run.dirty.right == 0 &&
              run.engine().graphics.run.dirty.bottom == 0);
}

// The script must load its picture into sprite 1, the only one the test reads.
struct AlphaCase {
  const char* script;
  int alpha;
};

class SpriteAlphaTest : public testing::TestWithParam<AlphaCase> {};

TEST_P(SpriteAlphaTest, StoresTheAlpha) {
  Game game;
  const ScriptRun run = game.Run(GetParam().script);
  EXPECT_EQ(SpriteOf(run, 1).slot.alpha, GetParam().alpha);
}

// -1 is stored when lsp gets no alpha, and msp counts it as fully opaque: 255 - 100 = 155. Both
// move commands clamp to 0 to 255, so 100 - 150 gives 0 and an absolute 300 gives 255.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteAlphaTest,
                         testing::Values(AlphaCase{"lsp 1,\"a.bmp\",0,0", -1},
                                         AlphaCase{"lsp 1,\"a.bmp\",0,0,300",
                                                   300},  // lsp does not clamp
                                         AlphaCase{"lsp 1,\"a.bmp\",0,0:msp 1,0,0,-100", 155},
                                         AlphaCase{"lsp 1,\"a.bmp\",0,0,100:msp 1,0,0,-150", 0},
                                         AlphaCase{"lsp 1,\"a.bmp\",0,0:amsp 1,0,0,300", 255},
                                         AlphaCase{"lsp 1,\"a.bmp\",0,0:amsp 1,0,0,-5", 0},
                                         // A "*" spec takes no coordinates, but still an alpha.
                                         AlphaCase{"lsp 1,\"*5\",77", 77}));

// msp adds to the position, 10 + 5 = 15 and 20 - 3 = 17, while amsp replaces it.
TEST(SpriteCommandsTest, MoveRelativeAndAbsolute) {
  Game game;
  const ScriptRun run = game.Run("lsp 1,\"a.bmp\",10,20:msp 1,5,-3:lsp 2,\"a.bmp\",1,1:amsp 2,7,8");
  EXPECT_EQ(SpriteOf(run, 1).x, 15);
  EXPECT_EQ(SpriteOf(run, 1).y, 17);
  EXPECT_EQ(SpriteOf(run, 2).x, 7);
  EXPECT_EQ(SpriteOf(run, 2).y, 8);
}

// Clearing one sprite empties its spec but keeps its position and visible flag. Clearing with -1
// also moves each loaded sprite to -1000, and the untouched 0 of sprite 2 shows that empty slots
// are passed over.
TEST(SpriteCommandsTest, CspClearsAndAllClearsMovesAway) {
  Game game;
  const ScriptRun one = game.Run("lsp 1,\"a.bmp\",10,20:csp 1:print 1");
  EXPECT_TRUE(SpriteOf(one, 1).spec.empty());
  EXPECT_EQ(SpriteOf(one, 1).x, 10);
  EXPECT_EQ(SpriteOf(one, 1).visible, 1);  // the visible flag stays
  EXPECT_EQ(Shown(one, 10, 20), 0u);
  const ScriptRun all = game.Run("lsp 1,\"a.bmp\",10,20:lsp 900,\"a.bmp\",1,2:csp -1");
  EXPECT_TRUE(SpriteOf(all, 900).spec.empty());
  EXPECT_EQ(SpriteOf(all, 900).x, -1000);
  EXPECT_EQ(SpriteOf(all, 1).y, -1000);
  EXPECT_EQ(SpriteOf(all, 2).x, 0);  // never loaded: untouched
}

TEST(SpriteCommandsTest, QueriesSizeCellsAndMode) {
  Game game;
  // mask.bmp is 8 wide, so two cells are 4 each and the picture half is 2. Sprite 5 leaves out the
  // optional cell count and is loaded with lsph, hence its mode 0 against the 1 of sprite 4.
  const ScriptRun run = game.Run(
      "lsp 4,\":a/2,100,0;mask.bmp\",0,0:getspsize 4,%1,%2,%3:getspmode %4,4:"
      "lsph 5,\"b.bmp\",0,0:getspsize 5,%5,%6:getspmode %7,5");
  EXPECT_EQ(run.Num(1), 2);  // cells of 4, half of each is the mask
  EXPECT_EQ(run.Num(2), 2);
  EXPECT_EQ(run.Num(3), 2);
  EXPECT_EQ(run.Num(4), 1);
  EXPECT_EQ(run.Num(5), 100);
  EXPECT_EQ(run.Num(6), 50);
  EXPECT_EQ(run.Num(7), 0);
}

// Cells count from 0: the 2 x 1 picture splits into two cells of one pixel, and cell 1 is the
// right one.
TEST(SpriteCommandsTest, CellSelectsTheShownCell) {
  Game game;
  game.dir.Write("two.bmp", BmpBytes([] {
                   BmpLayout layout;
                   layout.width = 2;
                   layout.height = 1;
                   layout.pixels = Rows24(2, {0x111111, 0x222222});
                   return layout;
                 }()));
  const ScriptRun run = game.Run("lsp 1,\":c/2,0,3;two.bmp\",0,0:cell 1,1:print 1");
  EXPECT_EQ(Shown(run, 0, 0), 0x222222u);
}

struct ErrorCase {
  const char* define;
  const char* start;
  const char* caption;
  const char* message;
};

class ScreenCommandErrorTest : public testing::TestWithParam<ErrorCase> {};

// Calls RunScriptIn directly because Game::Run would report the expected error as a failure.
// Caption and message are compared whole, so a change of wording in the engine must be repeated in
// the table.
TEST_P(ScreenCommandErrorTest, Stops) {
  Game game;
  const ScriptRun run =
      RunScriptIn(game.dir, std::string("*define\n") + GetParam().define + "\ngame\n*start\n" +
                                GetParam().start + "\nend\n");
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption);
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// The getspsize rows each put a plain number in place of one variable, so the message must name
// that very argument. 1000 is the first sprite number past the range, and effect 1 lies just below
// the definable numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCommandErrorTest,
    testing::Values(
        ErrorCase{"", "msp 7,1,1", "エラー", "定義されていないスプライト7を使おうとしました。"},
        ErrorCase{"", "amsp 7,1,1", "エラー", "定義されていないスプライト7を使おうとしました。"},
        ErrorCase{"", "lsp 1000,\"a.bmp\",0,0", "エラー",
                  "スプライト番号1000は0～999の範囲外です。"},
        ErrorCase{"", "getspmode 1,1", "構文エラー", "getspmodeの第一引数は数字変数です。"},
        ErrorCase{"", "getspsize 1,2,%3", "構文エラー", "getspsizeの第ニ引数は数字変数です。"},
        ErrorCase{"", "getspsize 1,%2,3", "構文エラー", "getspsizeの第三引数は数字変数です。"},
        ErrorCase{"", "getspsize 1,%2,%3,4", "構文エラー", "getspsizeの第四引数は数字変数です。"},
        ErrorCase{"humanz 1000", "", "エラー", "humanz指定が範囲外です。"},
        ErrorCase{"effect 1,10,100", "", "パラメータエラー",
                  "effect命令の第一パラメータは2～255です。"},
        ErrorCase{"", "print 5", "エラー", "未定義のエフェクトを使いました"},
        ErrorCase{"", "geteffectspeed 3", "構文エラー",
                  "geteffectspeedの第一引数は数字変数です。"}));

// The probe at (639, 479) is the last pixel of the screen, so the fill must reach the corner. The
// black case sets white first, since an untouched screen is black already.
TEST(BackgroundCommandsTest, ColourAndWordBackgrounds) {
  Game game;
  const ScriptRun red = game.Run("bg #ff8000,1");
  EXPECT_EQ(Shown(red, 5, 5), 0xff8000u);
  EXPECT_EQ(red.engine().graphics.run.sprites.backgroundName, "#ff8000");
  const ScriptRun white = game.Run("bg white,1");
  EXPECT_EQ(Shown(white, 639, 479), 0xffffffu);
  const ScriptRun black = game.Run("bg white,1:bg black,1");
  EXPECT_EQ(Shown(black, 0, 0), 0u);
}

// The 4 x 2 picture starts at (640 - 4) / 2 = 318 and (480 - 2) / 2 = 239, covering columns 318 to
// 321 and rows 239 to 240. The slot keeps the screen-sized surface, not the small picture.
TEST(BackgroundCommandsTest, SmallPictureIsCentredOnBlack) {
  Game game;
  const ScriptRun run = game.Run("bg \"small.bmp\",1");
  EXPECT_EQ(Shown(run, 318, 239), 0x0000ffu);
  EXPECT_EQ(Shown(run, 321, 240), 0x0000ffu);
  EXPECT_EQ(Shown(run, 317, 239), 0u);
  EXPECT_EQ(Shown(run, 322, 240), 0u);
  EXPECT_EQ(Shown(run, 320, 241), 0u);
  EXPECT_EQ(run.engine().graphics.run.sprites.background.surface.width, 640);
}

// The probe (320, 470) lies inside the area the 100 x 50 standing picture covered, columns 270 to
// 369 and rows 430 to 479.
TEST(BackgroundCommandsTest, BgRemovesTheStandingPictures) {
  Game game;
  const ScriptRun run = game.Run("ld c,\"b.bmp\",1:bg white,1");
  EXPECT_TRUE(run.engine().graphics.run.sprites.standing[kCentre].name.empty());
  EXPECT_EQ(Shown(run, 320, 470), 0xffffffu);
}

// x is the position's centre less half the width, and y is the base line less the height. The left
// picture is loaded after the centre one was shown; an effect on it would draw it and break the
// last check.
TEST(StandingPictureTest, StandsOnTheBaseLineAroundItsCentre) {
  Game game;
  const ScriptRun run = game.Run("ld c,\":c;b.bmp\",1:ld l,\"a.bmp\",0");
  const StandingPicture& centre = run.engine().graphics.run.sprites.standing[kCentre];
  EXPECT_EQ(centre.x, 320 - 50);
  EXPECT_EQ(centre.y, 480 - 50);
  EXPECT_EQ(Shown(run, 270, 430), 0x00ff00u);
  EXPECT_EQ(Shown(run, 269, 430), 0u);
  const StandingPicture& left = run.engine().graphics.run.sprites.standing[kLeft];
  EXPECT_EQ(left.x, 160 - 4);
  EXPECT_EQ(Shown(run, 160, 478), 0u);  // effect 0: loaded but not shown yet
}

// The third humanpos value is for the right: 300 - 8 / 2 = 296, and the base line gives 400 - 4 =
// 396.
TEST(StandingPictureTest, PositionsAndBaseLineFromTheDefineBlock) {
  Game game;
  const ScriptRun run = game.Run("humanpos 100,200,300:underline 400", "ld r,\":c;a.bmp\",1");
  const StandingPicture& right = run.engine().graphics.run.sprites.standing[kRight];
  EXPECT_EQ(right.x, 296);
  EXPECT_EQ(right.y, 396);
  EXPECT_EQ(Shown(run, 296, 396), 0xff0000u);
}

TEST(StandingPictureTest, ClearOneAllOrNone) {
  Game game;
  const std::string loaded = "ld l,\"a.bmp\",0:ld c,\"a.bmp\",0:ld r,\"a.bmp\",0:";
  // Gives one sign per position in table order, '+' for a loaded picture, so a single string shows
  // which ones a command touched.
  const auto names = [](const ScriptRun& run) {
    std::string flags;
    for (const StandingPicture& picture : run.engine().graphics.run.sprites.standing)
      flags += picture.name.empty() ? '-' : '+';
    return flags;
  };
  EXPECT_EQ(names(game.Run(loaded + "cl c,1")), "+-+");
  EXPECT_EQ(names(game.Run(loaded + "cl A,1")), "---");
  // An unknown position letter is no error, for cl or for ld; the command just changes nothing.
  EXPECT_EQ(names(game.Run(loaded + "cl x,1")), "+++");
  EXPECT_EQ(names(game.Run("ld x,\"a.bmp\",1")), "---");
}

// Unlike the alpha of lsp, which is stored as given, this one is limited to 255.
TEST(StandingPictureTest, TalSetsAClampedAlpha) {
  Game game;
  const ScriptRun run = game.Run("ld c,\"a.bmp\",0:tal c,300,1");
  EXPECT_EQ(run.engine().graphics.run.sprites.standing[kCentre].slot.alpha, 255);
}

// The left picture covers columns 156 to 163 and the wide one the full width, so they overlap at
// (158, 477), where the order decides. Both are loaded with effect 0; the effect of humanorder is
// what draws them.
TEST(StandingPictureTest, HumanOrderPutsTheFirstLetterOnTop) {
  Game game;
  game.dir.Write("wide.bmp", Bmp(640, 10, 0x0000ff));
  const ScriptRun run = game.Run("ld l,\":c;a.bmp\",0:ld c,\":c;wide.bmp\",0:humanorder \"lcr\",1");
  EXPECT_EQ(Shown(run, 158, 477), 0xff0000u);  // left above centre
  EXPECT_EQ(Shown(run, 300, 477), 0x0000ffu);
}

TEST(EffectCommandsTest, DefinedEffectsAndDirectTypes) {
  Game game;
  const ScriptRun run = game.Run("effect 2,10,800:effect 3,1:effectblank 5", "bg white,2");
  const GraphicsState& graphics = run.engine().graphics;
  EXPECT_EQ(graphics.game.effects[2].type, EffectType::CrossFade);
  EXPECT_EQ(graphics.game.effects[2].duration, 800);
  EXPECT_EQ(graphics.game.effects[3].type, EffectType::Instant);
  EXPECT_EQ(graphics.game.effectBlank, 5);
  EXPECT_EQ(Shown(run, 0, 0), 0xffffffu);
  // Effect 10 is not defined here. With a duration behind it, print takes the number as the effect
  // type itself, where a lone undefined number stops the script.
  const ScriptRun direct = game.Run("bg white,0:print 10,1000");
  EXPECT_EQ(Shown(direct, 0, 0), 0xffffffu);
}

// The dirty rectangle holds the pending change, and its right edge is inclusive: 639 on a screen
// 640 wide. The later print must bring out the held background along with the new sprite.
TEST(EffectCommandsTest, EffectZeroKeepsTheChangeForALaterPrint) {
  Game game;
  const ScriptRun held = game.Run("bg white,0");
  EXPECT_EQ(Shown(held, 0, 0), 0u);
  EXPECT_EQ(held.engine().graphics.run.dirty.right, 639);
  const ScriptRun printed = game.Run("bg white,0:lsp 1,\":c;a.bmp\",0,0:print 1");
  EXPECT_EQ(Shown(printed, 0, 0), 0xff0000u);
  EXPECT_EQ(Shown(printed, 600, 400), 0xffffffu);
}

TEST(EffectCommandsTest, EffectSpeedIsKept) {
  Game game;
  const ScriptRun run = game.Run("seteffectspeed 2:geteffectspeed %1");
  EXPECT_EQ(run.Num(1), 2);
}

// No print follows the held background, so only repaint can have shown it.
TEST(EffectCommandsTest, RepaintRecomposesEverything) {
  Game game;
  const ScriptRun run = game.Run("bg white,0:repaint");
  EXPECT_EQ(Shown(run, 639, 479), 0xffffffu);
}

// The print after flushout composes the screen again, so white at (300, 300) proves that the
// background itself was replaced and not just the display.
TEST(EffectCommandsTest, FlushoutLeavesAWhiteBackground) {
  Game game;
  const ScriptRun run = game.Run("bg #203040,1:flushout 270:lsp 1,\":c;a.bmp\",0,0:print 1");
  EXPECT_EQ(Shown(run, 0, 0), 0xff0000u);
  EXPECT_EQ(Shown(run, 300, 300), 0xffffffu);
  EXPECT_TRUE(run.engine().graphics.run.sprites.background.specText.empty());
}

// The screen has 640 * 480 * 3 = 921600 bytes. The dot's bytes 16, 32 and 48 each give one
// difference of either sign, six in all, which leaves 921594 zeros. The file is in Shift-JIS, so
// the expected heading is converted.
TEST(ScreenAnalysisTest, GrptestCountsByteDifferences) {
  Game game;
  game.dir.Write("dot.bmp", Bmp(1, 1, 0x102030));
  const ScriptRun run = game.Run("grptest \"dot.bmp\"");
  EXPECT_EQ(game.dir.Read("out.txt"), Utf8ToSjis("\"dot.bmp\" 解析結果\n") +
                                          "-48 = 1\n-32 = 1\n-16 = 1\n0 = 921594\n16 = 1\n"
                                          "32 = 1\n48 = 1\n");
}

// A picture where every pixel differs from the ones around it, so any leftover of an effect's
// frames shows.
std::string PatternBmp(int width, int height) {
  std::vector<uint32_t> rgb;
  // Blue and green hold the low bytes of x and y, red the rest of x: column 300 gives blue 44 and
  // red 1, which sets it apart from column 44. Rows 256 apart are alike.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rgb.push_back(static_cast<uint32_t>((x & 0xff) | (y & 0xff) << 8 | (x >> 8) << 16));
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.pixels = Rows24(width, rgb);
  return BmpBytes(layout);
}

// A standing picture brought back in with the mosaic marks only its own rectangle (it stands
// where the cleared one stood); the rest of the screen must still show the composed picture,
// not the mosaic's last frame.
TEST(EffectCommandsTest, MosaicInOnPartOfTheScreenLeavesTheRestComposed) {
  Game game;
  game.dir.Write("room.bmp", PatternBmp(640, 480));
  // Showing and clearing the picture first leaves the later ld with only the standing picture's
  // own area to mark. With a change still pending elsewhere, the marked part would grow and the
  // case would be lost.
  const ScriptRun run = game.Run("bg \"room.bmp\",1:ld c,\"b.bmp\",1:cl c,1:ld c,\"b.bmp\",17,100");
  Engine& engine = run.engine();
  // Composes the scene afresh from the tables, so the display is compared with what should be
  // there and not with leftovers of the effect. It must run before the scene's pixels are read.
  Compose(engine, nullptr);
  const std::vector<uint32_t> shown = Pixels(engine.graphics.run.display);
  const std::vector<uint32_t> composed = Pixels(engine.graphics.run.scene);
  // Counting the differing pixels keeps a failure to one number instead of a dump of two whole
  // screens.
  size_t wrong = 0;
  for (size_t i = 0; i < shown.size(); ++i) wrong += shown[i] != composed[i];
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
