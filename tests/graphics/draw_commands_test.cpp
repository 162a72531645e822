// The off-screen drawing commands: each draws onto the display Surface through its kernel, and
// nothing reaches the window until `draw`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/cell_font.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// cells.bmp: three 2 x 2 cells, red, green, blue. dot.bmp: 4 x 2, the left half 0x808080, the
// right half white.
struct Game {
  // The pictures live here and scripts load them by bare file name, so the directory has to exist
  // for as long as scripts are run.
  ScratchDir dir;
  Game() {
    // Both rows of each picture are identical, so the expected colours do not depend on the row
    // order of the bitmap.
    dir.Write("cells.bmp", Bmp24(6, {0xff0000, 0xff0000, 0x00ff00, 0x00ff00, 0x0000ff, 0x0000ff,
                                     0xff0000, 0xff0000, 0x00ff00, 0x00ff00, 0x0000ff, 0x0000ff}));
    dir.Write("dot.bmp", Bmp24(4, {0x808080, 0x808080, 0xffffff, 0xffffff, 0x808080, 0x808080,
                                   0xffffff, 0xffffff}));
  }
  // Every call starts a separate script run, so a test can compare several scripts over the same
  // pictures. The error check is non-fatal: a failed script is reported and its run is still
  // returned.
  ScriptRun Run(const std::string& body) {
    ScriptRun run = RunWithCellFont(dir, GameScript("", body));
    EXPECT_FALSE(run.error) << run.ErrorMessage();
    return run;
  }
};

// Reads the off-screen display Surface; what the window shows has to be read from the platform's
// presented picture instead.
uint32_t Display(const ScriptRun& run, int x, int y) {
  return PixelAt(run.engine().graphics.run.display, x, y);
}

// The reference points into the run's engine, so the run must outlive it.
const SpriteSlot& Slot(const ScriptRun& run, int n) {
  return run.engine().graphics.run.sprites.sprites[n].slot;
}

struct PixelCase {
  const char* name;
  const char* body;
  int x, y;
  uint32_t expected;
};

class DrawPixelTest : public testing::TestWithParam<PixelCase> {};

TEST_P(DrawPixelTest, DrawsOntoTheDisplay) {
  Game game;
  const ScriptRun run = game.Run(GetParam().body);
  EXPECT_EQ(Hex({Display(run, GetParam().x, GetParam().y)}), Hex({GetParam().expected}));
}

// Sprite 1 is the three-cell picture hidden at (0, 0); its cells are drawn with the operands.
constexpr const char* kCells = "lsph 1,\":c/3,0,0;cells.bmp\",0,0:";

// Expected pixels sit on the edges of what is drawn. A 2 x 2 cell at (10, 20) ends at (11, 21), so
// (12, 21) keeps the fill. The 4 x 2 dot doubled to 8 x 4 around (50, 50) covers x 46 to 53 and y
// 48 to 51. Matrix operands are in thousandths, and four equal ones give a determinant of 0. The
// 640 x 480 background at 50 % starts at x = 160, so 159 stays black.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawPixelTest,
    testing::Values(
        PixelCase{"Fill", "drawfill 255,0,0", 5, 5, 0xff0000},
        PixelCase{"ClearAfterFill", "drawfill 255,0,0:drawclear", 5, 5, 0},
        PixelCase{"BackgroundOverFill", "bg #00ff00,1:drawfill 1,2,3:drawbg", 600, 400, 0x00ff00},
        PixelCase{"SpriteCellAtPosition",
                  "drawfill 9,9,9:lsph 1,\":c/3,0,0;cells.bmp\",0,0:"
                  "drawsp 1,1,255,10,20",
                  11, 21, 0x00ff00},
        PixelCase{"SpriteLeavesTheRest",
                  "drawfill 9,9,9:lsph 1,\":c/3,0,0;cells.bmp\",0,0:"
                  "drawsp 1,1,255,10,20",
                  12, 21, 0x090909},
        PixelCase{"CellBeyondTheLastIsTheLast",
                  "lsph 1,\":c/3,0,0;cells.bmp\",0,0:drawsp 1,9,255,0,0", 0, 0, 0x0000ff},
        PixelCase{"HalfAlphaOverBlack", "lsph 1,\":c/3,0,0;cells.bmp\",0,0:drawsp 1,0,128,0,0", 0,
                  0, 0x800000},
        // Kernel B at 100 % without rotation: the cell centred on (cx, cy).
        PixelCase{"ScaledCentred",
                  "lsph 1,\":c/3,0,0;cells.bmp\",0,0:drawsp2 1,2,255,50,50,100,"
                  "100,0",
                  49, 49, 0x0000ff},
        PixelCase{"ScaledAlphaIgnoresTheDestination",
                  "drawfill 255,255,255:lsph 1,\":c/3,0,0;cells.bmp\",0,0:"
                  "drawsp2 1,0,128,50,50,100,100,0",
                  50, 50, 0x800000},
        // Twice the size: four destination pixels per source pixel.
        PixelCase{"ScaledTwice", "lsph 1,\":c;dot.bmp\",0,0:drawsp2 1,0,255,50,50,200,200,0", 46,
                  48, 0x808080},
        PixelCase{"ScaledTwiceRightHalf",
                  "lsph 1,\":c;dot.bmp\",0,0:drawsp2 1,0,255,50,50,200,200,0", 53, 51, 0xffffff},
        // A half turn puts the white right half on the left.
        PixelCase{"RotatedHalfTurn", "lsph 1,\":c;dot.bmp\",0,0:drawsp2 1,0,255,50,50,100,100,180",
                  49, 50, 0xffffff},
        PixelCase{"MatrixIdentity", "lsph 1,\":c;dot.bmp\",0,0:drawsp3 1,0,255,50,50,1000,0,0,1000",
                  48, 49, 0x808080},
        PixelCase{"MatrixMirror", "lsph 1,\":c;dot.bmp\",0,0:drawsp3 1,0,255,50,50,-1000,0,0,1000",
                  49, 49, 0xffffff},
        PixelCase{"SingularMatrixDrawsNothing",
                  "lsph 1,\":c;dot.bmp\",0,0:drawsp3 1,0,255,50,50,1000,1000,1000,1000", 50, 50, 0},
        PixelCase{"BackgroundScaled", "bg #0000ff,1:drawbg2 320,240,50,50,0", 320, 240, 0x0000ff},
        PixelCase{"BackgroundScaledLeavesTheEdge", "bg #0000ff,1:drawclear:drawbg2 320,240,50,50,0",
                  159, 239, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawCommandsTest, NothingReachesTheWindowUntilDraw) {
  Game game;
  // The background reaches the window through effect 1 before the fill, so finding blue in both
  // the window and the scene proves that the red fill touched the display alone.
  const ScriptRun before = game.Run("bg #0000ff,1:drawfill 255,0,0");
  EXPECT_EQ(PixelAt(before.test->platform.Presented(), 0, 0), 0x0000ffu);
  EXPECT_EQ(PixelAt(before.engine().graphics.run.scene, 0, 0), 0x0000ffu);
  const ScriptRun after = game.Run("bg #0000ff,1:drawfill 255,0,0:draw");
  EXPECT_EQ(PixelAt(after.test->platform.Presented(), 0, 0), 0xff0000u);
  // The next effect presents the scene again.
  const ScriptRun again = game.Run("bg #0000ff,1:drawfill 255,0,0:draw:print 1:repaint");
  EXPECT_EQ(PixelAt(again.test->platform.Presented(), 0, 0), 0x0000ffu);
}

// Operands are clamped before they are stored: with three cells, cell 9 becomes 2 and cell -4
// becomes 0, and alpha 300 becomes 255. The other two commands use alpha 100 for the drawing only,
// so the slot keeps kAlphaNotSet.
TEST(DrawCommandsTest, DrawspKeepsCellAndAlphaWhileDrawsp2And3KeepOnlyTheCell) {
  Game game;
  const ScriptRun sp = game.Run(std::string(kCells) + "drawsp 1,9,300,0,0");
  EXPECT_EQ(Slot(sp, 1).currentCell, 2);
  EXPECT_EQ(Slot(sp, 1).alpha, 255);
  const ScriptRun sp2 = game.Run(std::string(kCells) + "drawsp2 1,1,100,9,9,100,100,0");
  EXPECT_EQ(Slot(sp2, 1).currentCell, 1);
  EXPECT_EQ(Slot(sp2, 1).alpha, kAlphaNotSet);
  const ScriptRun sp3 = game.Run(std::string(kCells) + "drawsp3 1,-4,100,9,9,1000,0,0,1000");
  EXPECT_EQ(Slot(sp3, 1).currentCell, 0);
  EXPECT_EQ(Slot(sp3, 1).alpha, kAlphaNotSet);
}

TEST(DrawCommandsTest, NothingIsMarkedDirty) {
  Game game;
  // The leading `print 1` uses up whatever the setup marked, so a mark found at the end can only
  // come from the drawing commands after it.
  const ScriptRun run = game.Run(std::string(kCells) +
                                 "print 1:drawfill 1,1,1:drawsp 1,0,255,0,0:drawsp2 1,0,255,9,9,"
                                 "100,100,45:drawbg:drawtext:draw");
  const ScreenRect& dirty = run.engine().graphics.run.dirty;
  // All four edges at zero is the form an empty dirty rectangle takes.
  EXPECT_TRUE(dirty.left == 0 && dirty.top == 0 && dirty.right == 0 && dirty.bottom == 0);
}

TEST(DrawCommandsTest, BgcopyMakesTheDisplayTheBackground) {
  Game game;
  // Clearing the display after the copy makes sure that the blue shown at the end comes from the
  // background and not from pixels left on the display.
  const ScriptRun run = game.Run("drawfill 0,0,255:bgcopy:drawclear:print 1:repaint");
  EXPECT_EQ(run.engine().graphics.run.sprites.backgroundName, "*bgcpy");
  // The bottom-right corner of the 640 x 480 screen shows that the copy spans the full size.
  EXPECT_EQ(PixelAt(run.engine().graphics.run.sprites.background.surface, 639, 479), 0x0000ffu);
  EXPECT_EQ(PixelAt(run.test->platform.Presented(), 0, 0), 0x0000ffu);
}

// The picture `blt` copies is the one `btndef` loaded.
TEST(DrawCommandsTest, BltStretchesTheButtonPictureOntoTheWindow) {
  Game game;
  game.dir.Write("b.bmp", Bmp24(2, {0x112233, 0x445566}));
  // The 2 x 1 source is stretched to 4 x 2 at (10, 10), so each source pixel fills two columns and
  // both rows: x 10 and 11 show the first colour, 12 and 13 the second, and 14 is already outside.
  // No `draw` is needed, as `blt` goes straight to the window.
  const ScriptRun run = game.Run("btndef \"b.bmp\":blt 10,10,4,2,0,0,2,1");
  const Surface& shown = run.test->platform.Presented();
  EXPECT_EQ(Hex({PixelAt(shown, 10, 10), PixelAt(shown, 11, 11), PixelAt(shown, 12, 10),
                 PixelAt(shown, 13, 11), PixelAt(shown, 14, 10)}),
            Hex({0x112233, 0x112233, 0x445566, 0x445566, 0}));
}

TEST(DrawCommandsTest, DrawtextPutsTheTextWindowOnTheDisplay) {
  Game game;
  // The display is cleared after the text has been shown, so the white pixel has to be put back by
  // `drawtext`. The red window colour multiplied with black stays black and cannot account for it.
  const ScriptRun run = RunWithCellFont(
      game.dir, GameScript("",
                           "setwindow 0,0,10,2,20,20,0,2,0,0,0,#ff0000,0,0,100,100\n"
                           "あ\nprint 1:drawclear:drawtext"));
  // Unlike the check in Game::Run this one is fatal, so no pixel is read after a failed script.
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // The window colour multiplies the black display, the typed text lies over it in white.
  EXPECT_EQ(Display(run, 5, 5), 0xffffffu);
}

}  // namespace
