// BlitSlot pixel tables: every transparency mode with and without alpha on tiny pictures
// where a rounding or an off-by-one shows, then clipping and cells.
#include <gtest/gtest.h>

#include "graphics/blend.h"
#include "support/pictures.h"

namespace {

using Mode = TransparencyMode;

// One row of the mode table: a one-row source drawn with this mode and alpha over three pixels of
// one colour. AlphaMask sources are 6 pixels wide, colour half on the left and mask half on the
// right, and still cover 3 destination pixels.
struct ModeCase {
  const char* name;
  Surface source;
  Mode mode;
  int alpha;
  // 1 makes the AlphaMask cases add the colour half to the destination instead of mixing the two.
  int textFlag;
  uint32_t background;  // the 3 x 1 destination before drawing
  std::vector<uint32_t> expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. It has
// to stay in the namespace of ModeCase, or failures show the object's raw bytes instead of the
// case name.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class BlitSlotModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(BlitSlotModeTest, DrawsTheModesRule) {
  const ModeCase& c = GetParam();
  SpriteSlot slot = SlotOf(c.source, c.mode, c.alpha);
  slot.textFlag = c.textFlag;
  // The key fields spell the colour K and the index 2, and are filled in for every case.
  // TopLeftKey has to ignore them: IndexedKeyIsTheIndex skips index 1, its corner pixel, and draws
  // index 2 although keyIndex is 2.
  slot.keyRed = 0x11;
  slot.keyGreen = 0x22;
  slot.keyBlue = 0x33;
  slot.keyIndex = 2;
  Surface destination = Filled(3, 1, c.background);
  // No clip rectangle and a screen size far beyond the destination, so the mode alone decides
  // which pixels change.
  BlitSlot(slot, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(Hex(Pixels(destination)), Hex(c.expected));
}

// The three channels of each colour differ, so swapped channels show in the result. K has to match
// the key fields set in the test body. D and E serve as backgrounds; B over E at alpha 77 leaves a
// fraction in each product, which exposes rounding.
const uint32_t K = 0x112233, A = 0x3C78B4, B = 0xC90A64, D = 0x102030, E = 0x63FA03;

// Mask values sit in the blue byte: 0x000064 is mask 100. With alpha 128 that mask gives opacity
// mul(155, 128) = 77, so the last pixel of MaskWithAlpha equals CopyWithAlphaTruncates. For text,
// alpha scales the colour but not the destination's share: TextWithAlpha gives mul(16, 77) +
// mul(255, 100) = 4 + 100 = 0x68. Case names become test names, so they must be unique and use
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlitSlotModeTest,
    testing::Values(
        ModeCase{"CopyReplaces", Picture24(3, {A, B, K}), Mode::Copy, -1, 0, D, {A, B, K}},
        // mul(201,77) + mul(99,178) = 60 + 69: a rounded division would give 130.
        ModeCase{"CopyWithAlphaTruncates",
                 Picture24(3, {B, B, B}),
                 Mode::Copy,
                 77,
                 0,
                 E,
                 {0x81B120, 0x81B120, 0x81B120}},
        ModeCase{"CopyAlphaZeroKeeps", Picture24(3, {B, A, K}), Mode::Copy, 0, 0, E, {E, E, E}},
        ModeCase{
            "AlphaAboveRangeIsOpaque", Picture24(3, {B, A, K}), Mode::Copy, 300, 0, E, {B, A, K}},
        ModeCase{"TopLeftKeySkipsThatColour",
                 Picture24(3, {K, A, K}),
                 Mode::TopLeftKey,
                 -1,
                 0,
                 D,
                 {D, A, D}},
        ModeCase{"TopLeftKeyBlendsTheRest",
                 Picture24(3, {K, A, A}),
                 Mode::TopLeftKey,
                 128,
                 0,
                 D,
                 {D, 0x254B71, 0x254B71}},
        ModeCase{"TopRightKey", Picture24(3, {A, K, K}), Mode::TopRightKey, -1, 0, D, {A, D, D}},
        ModeCase{"GivenKeyColour", Picture24(3, {A, K, B}), Mode::GivenKey, -1, 0, D, {A, D, B}},
        // Colour halves B, B, B; mask halves 0 (opaque), 255 (clear), 100.
        ModeCase{"MaskMixes",
                 Picture24(6, {B, B, B, 0, 0xFFFFFF, 0x000064}),
                 Mode::AlphaMask,
                 -1,
                 0,
                 E,
                 {B, E, 0xA0683D}},
        ModeCase{"MaskWithAlpha",
                 Picture24(6, {B, B, B, 0, 0xFFFFFF, 0x000064}),
                 Mode::AlphaMask,
                 128,
                 0,
                 E,
                 {0x958133, E, 0x81B120}},
        // Text sprites add the colour half to the masked destination, clipped at 255.
        ModeCase{"TextAdds",
                 Picture24(6, {0xC8C8C8, 0xC8C8C8, 0x10C810, 0, 0xFFFFFF, 0x000064}),
                 Mode::AlphaMask,
                 -1,
                 1,
                 0xFFFFFF,
                 {0xC8C8C8, 0xFFFFFF, 0x74FF74}},
        ModeCase{"TextWithAlpha",
                 Picture24(6, {0xC8C8C8, 0x10C810, 0x10C810, 0, 0x64, 0x64}),
                 Mode::AlphaMask,
                 77,
                 1,
                 0xFFFFFF,
                 {0x3C3C3C, 0x68A068, 0x68A068}},
        // Indices 1 and 2 are the same red; the key is the index, not the colour.
        ModeCase{"IndexedKeyIsTheIndex",
                 Picture8(3, {1, 2, 1}, {0, 0xFF0000, 0xFF0000}),
                 Mode::TopLeftKey,
                 -1,
                 0,
                 D,
                 {D, 0xFF0000, D}},
        ModeCase{"IndexedGivenKey",
                 Picture8(3, {1, 2, 3}, {0, 0xFF0000, 0xFF0000, A}),
                 Mode::GivenKey,
                 -1,
                 0,
                 D,
                 {0xFF0000, D, A}},
        ModeCase{"IndexedCopyWithAlpha",
                 Picture8(3, {3, 3, 3}, {0, 0, 0, B}),
                 Mode::Copy,
                 77,
                 0,
                 E,
                 {0x81B120, 0x81B120, 0x81B120}},
        ModeCase{"IndexedMaskIsNotDrawn",
                 Picture8(6, {1, 1, 1, 0, 0, 0}, {0, A}),
                 Mode::AlphaMask,
                 -1,
                 0,
                 D,
                 {D, D, D}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Index 1 still has a colour after the resize, so it is the palette's size, not a missing entry,
// that leaves the destination untouched.
TEST(BlitSlotTest, SixteenColourPaletteIsNotDrawn) {
  Surface source = Picture8(3, {1, 1, 1}, {0, A});
  source.palette.resize(16);
  SpriteSlot slot = SlotOf(source, Mode::Copy);
  Surface destination = Filled(3, 1, D);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(Hex(Pixels(destination)), Hex({D, D, D}));
}

TEST(BlitSlotTest, TextMaskValues) {
  // Mask 0 with source 200 over white gives 200; mask 255 gives white (255 + 200 clipped).
  SpriteSlot slot =
      SlotOf(Picture24(4, {0xC8C8C8, 0xC8C8C8, 0, 0xFFFFFF}), Mode::AlphaMask, kAlphaNotSet);
  slot.textFlag = 1;
  Surface destination = Filled(2, 1, 0xFFFFFF);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(Hex(Pixels(destination)), Hex({0xC8C8C8, 0xFFFFFF}));
}

// x and y place the picture's top-left corner and may be negative, which cuts columns or rows off
// its start.
struct PlacementCase {
  const char* name;
  int x, y;
  // The expected pixels fit inclusive corners: {1, 1, 1, 1} leaves the single pixel (1, 1), and
  // {-5, -5, 0, 0} leaves the single pixel (0, 0). An empty optional means no clip.
  std::optional<ClipRect> clip;
  int screenWidth, screenHeight;
  std::vector<uint32_t> expected;  // the 3 x 2 destination
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class BlitSlotPlacementTest : public testing::TestWithParam<PlacementCase> {};

// A 2 x 2 picture (top row 1 2, bottom row 3 4) on a 3 x 2 destination of 0.
TEST_P(BlitSlotPlacementTest, ClipsAtEveryEdge) {
  const PlacementCase& c = GetParam();
  SpriteSlot slot = SlotOf(Picture24(2, {1, 2, 3, 4}), Mode::Copy);
  // Background 0 differs from the picture's colours 1 to 4, so each expected list shows directly
  // which source pixel landed where.
  Surface destination = Filled(3, 2, 0);
  BlitSlot(slot, destination, c.clip, c.x, c.y, c.screenWidth, c.screenHeight);
  EXPECT_EQ(Hex(Pixels(destination)), Hex(c.expected));
}

// In ScreenSizeLimits the picture starts at x = 1 on a screen of 2 x 1, so only its pixel 1 fits,
// although the 3 x 2 destination has room for all four.
INSTANTIATE_TEST_SUITE_P(
    Edges, BlitSlotPlacementTest,
    testing::Values(
        PlacementCase{"Inside", 1, 0, {}, 640, 480, {0, 1, 2, 0, 3, 4}},
        PlacementCase{"LeftCut", -1, 0, {}, 640, 480, {2, 0, 0, 4, 0, 0}},
        PlacementCase{"TopCut", 0, -1, {}, 640, 480, {3, 4, 0, 0, 0, 0}},
        PlacementCase{"RightCut", 2, 0, {}, 640, 480, {0, 0, 1, 0, 0, 3}},
        PlacementCase{"BottomCut", 0, 1, {}, 640, 480, {0, 0, 0, 1, 2, 0}},
        PlacementCase{"FarOutside", -2, 5, {}, 640, 480, {0, 0, 0, 0, 0, 0}},
        PlacementCase{"ClipRectangle", 0, 0, ClipRect{1, 1, 1, 1}, 640, 480, {0, 0, 0, 0, 4, 0}},
        PlacementCase{
            "NegativeClipIsLimited", -1, -1, ClipRect{-5, -5, 0, 0}, 640, 480, {4, 0, 0, 0, 0, 0}},
        PlacementCase{
            "ClipBeyondTheDestination", 1, 0, ClipRect{0, 0, 99, 99}, 640, 480, {0, 1, 2, 0, 3, 4}},
        PlacementCase{"ScreenSizeLimits", 1, 0, {}, 2, 1, {0, 1, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Three cells of 2 pixels make 2 the last valid cell. Asking for cell 5 draws pixels 5 and 6, and
// the corrected number is written back to the slot, so a caller sees its currentCell change.
TEST(BlitSlotTest, CellBeyondTheLastDrawsAndKeepsTheLast) {
  SpriteSlot slot = SlotOf(Picture24(6, {1, 2, 3, 4, 5, 6}), Mode::Copy, kAlphaNotSet, 3);
  slot.currentCell = 5;
  Surface destination = Filled(3, 1, 0);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(slot.currentCell, 2);
  EXPECT_EQ(Hex(Pixels(destination)), Hex({5, 6, 0}));
}

TEST(BlitSlotTest, MaskCellsAndKeyOfTheWholePicture) {
  // Two alpha cells of 2 pixels each: cell 1 is colour 7 beside mask 0.
  SpriteSlot masked = SlotOf(Picture24(4, {1, 0xFFFFFF, 7, 0}), Mode::AlphaMask, kAlphaNotSet, 2);
  // The cell width counts colour and mask together: 4 pixels over 2 cells give 2 per cell, of
  // which one is drawn.
  masked.currentCell = 1;
  Surface destination = Filled(1, 1, 9);
  BlitSlot(masked, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(PixelAt(destination, 0, 0), 7u);
  // Kernel A keys on the picture's top-left pixel, even when drawing a later cell.
  SpriteSlot keyed = SlotOf(Picture24(4, {5, 6, 5, 8}), Mode::TopLeftKey, kAlphaNotSet, 2);
  keyed.currentCell = 1;
  Surface keyedDestination = Filled(2, 1, 9);
  BlitSlot(keyed, keyedDestination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(Hex(Pixels(keyedDestination)), Hex({9, 8}));
}

// The picture's only pixel is also its top-left pixel, so it equals the key and is skipped. A
// blank 1 x 1 picture therefore leaves the destination as it was.
TEST(BlitSlotTest, BlankStarSpriteIsInvisibleInModeZero) {
  SpriteSlot slot = SlotOf(Filled(1, 1, 0), Mode::TopLeftKey);
  Surface destination = Filled(1, 1, A);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 640, 480);
  EXPECT_EQ(PixelAt(destination, 0, 0), A);
}

}  // namespace
