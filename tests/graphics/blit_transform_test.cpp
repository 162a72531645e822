// BlitSlotScaled and BlitSlotMatrix: placement about the centre, the alpha rule that does not
// mix the destination in, magnification reuse and the degenerate matrix.
#include <gtest/gtest.h>

#include "graphics/blend.h"
#include "support/pictures.h"

namespace {

using Mode = TransparencyMode;

SpriteSlot Target(int width, int height, uint32_t rgb) {
  return SlotOf(Filled(width, height, rgb), Mode::Copy);
}

const Surface kThreeByThree = Picture24(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});

TEST(BlitSlotScaledTest, UnscaledMatchesBlitSlotAtTheCornerFromTheCentre) {
  SpriteSlot scaledSource = SlotOf(kThreeByThree, Mode::Copy, 255);
  SpriteSlot scaled = Target(5, 5, 0x777777);
  BlitSlotScaled(scaledSource, scaled, 2, 2, 100, 100, 0);

  SpriteSlot plainSource = SlotOf(kThreeByThree, Mode::Copy);
  Surface plain = Filled(5, 5, 0x777777);
  BlitSlot(plainSource, plain, std::nullopt, 2 - 3 / 2, 2 - 3 / 2, 640, 480);
  EXPECT_EQ(Hex(Pixels(scaled.surface)), Hex(Pixels(plain)));
}

TEST(BlitSlotScaledTest, RadiusOfAThinPictureCutsItsLastColumn) {
  // 3 x 2: radius truncate(0.5 * sqrt(13)) = 1, so columns cx - 1 and cx only.
  SpriteSlot source = SlotOf(Picture24(3, {1, 2, 3, 4, 5, 6}), Mode::Copy, 255);
  SpriteSlot target = Target(3, 2, 0);
  BlitSlotScaled(source, target, 1, 1, 100, 100, 0);
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex({1, 2, 0, 4, 5, 0}));
}

TEST(BlitSlotScaledTest, AlphaMultipliesTheSourceWithoutTheDestination) {
  SpriteSlot source = SlotOf(Filled(2, 2, 0xC8640A), Mode::Copy, 128);
  SpriteSlot target = Target(2, 2, 0xFFFFFF);
  BlitSlotScaled(source, target, 1, 1, 100, 100, 0);
  // mul(200,128) = 100, mul(100,128) = 50, mul(10,128) = 5.
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex(std::vector<uint32_t>(4, 0x643205)));
}

TEST(BlitSlotScaledTest, DoubleSizeRepeatsEachSourcePixel) {
  SpriteSlot source = SlotOf(Picture24(2, {1, 2, 3, 4}), Mode::Copy, 255);
  SpriteSlot target = Target(4, 4, 0);
  BlitSlotScaled(source, target, 2, 2, 200, 200, 0);
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex({1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(BlitSlotScaledTest, MagnifiedMaskReusesTheFirstBlend) {
  // 2 x 2 colour pixels 0xC8C8C8 beside mask 128, magnified 2x: each source pixel covers two
  // destination pixels of a row, and the second takes the blend computed against the first.
  const uint32_t C = 0xC8C8C8, M = 0x000080;
  SpriteSlot source = SlotOf(Picture24(4, {C, C, M, M, C, C, M, M}), Mode::AlphaMask, 255);
  const std::vector<uint32_t> row = {0, 0x646464, 0xFFFFFF, 0x0A0A0A};
  std::vector<uint32_t> rows = row;
  rows.insert(rows.end(), row.begin(), row.end());
  SpriteSlot target = SlotOf(Picture24(4, rows), Mode::Copy);
  BlitSlotScaled(source, target, 2, 1, 200, 200, 0);
  // op = 127: mul(200, 127) + mul(0, 128) = 99; mul(200, 127) + mul(255, 128) = 227.
  EXPECT_EQ(Hex(Pixels(target.surface)),
            Hex({0x636363, 0x636363, 0xE3E3E3, 0xE3E3E3, 0x636363, 0x636363, 0xE3E3E3, 0xE3E3E3}));
}

TEST(BlitSlotScaledTest, KeyIsTheCurrentCellsTopLeftPixel) {
  // Cells [5 6] and [7 8]; drawing cell 1 keys on 7, not on the picture's 5.
  SpriteSlot source = SlotOf(Picture24(4, {5, 6, 7, 8}), Mode::TopLeftKey, 255, 2);
  source.currentCell = 1;
  SpriteSlot target = Target(2, 1, 9);
  BlitSlotScaled(source, target, 1, 0, 100, 100, 0);
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex({9, 8}));
}

TEST(BlitSlotScaledTest, ZeroScaleDrawsNothing) {
  SpriteSlot source = SlotOf(Picture24(1, {1}), Mode::Copy, 255);
  SpriteSlot target = Target(1, 1, 9);
  BlitSlotScaled(source, target, 0, 0, 0, 100, 0);
  EXPECT_EQ(PixelAt(target.surface, 0, 0), 9u);
}

TEST(BlitSlotMatrixTest, IdentityIsAboutTheCentre) {
  SpriteSlot source = SlotOf(kThreeByThree, Mode::Copy, 255);
  SpriteSlot matrix = Target(5, 5, 0x777777);
  BlitSlotMatrix(source, matrix, 2, 2, 1000, 0, 0, 1000);
  SpriteSlot scaled = Target(5, 5, 0x777777);
  BlitSlotScaled(source, scaled, 2, 2, 100, 100, 0);
  EXPECT_EQ(Hex(Pixels(matrix.surface)), Hex(Pixels(scaled.surface)));
  EXPECT_EQ(PixelAt(matrix.surface, 1, 1), 1u);
}

TEST(BlitSlotMatrixTest, DoubleMatrixEqualsDoubleScale) {
  SpriteSlot source = SlotOf(Picture24(2, {1, 2, 3, 4}), Mode::Copy, 255);
  SpriteSlot matrix = Target(6, 6, 0);
  BlitSlotMatrix(source, matrix, 3, 3, 2000, 0, 0, 2000);
  SpriteSlot scaled = Target(6, 6, 0);
  BlitSlotScaled(source, scaled, 3, 3, 200, 200, 0);
  EXPECT_EQ(Hex(Pixels(matrix.surface)), Hex(Pixels(scaled.surface)));
}

TEST(BlitSlotMatrixTest, SingularMatrixDrawsNothing) {
  SpriteSlot source = SlotOf(Picture24(2, {1, 2, 3, 4}), Mode::Copy, 255);
  SpriteSlot target = Target(4, 4, 9);
  BlitSlotMatrix(source, target, 2, 2, 1000, 500, 2000, 1000);
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex(std::vector<uint32_t>(16, 9)));
}

TEST(BlitSlotMatrixTest, MirrorFlipsTheRow) {
  // a = -1000: u = 2 - (x - 2), so x = 1 ... 3 take source columns 3 ... 1 and x = 0 falls
  // outside the picture.
  SpriteSlot source = SlotOf(Picture24(4, {1, 2, 3, 4}), Mode::Copy, 255);
  SpriteSlot target = Target(4, 1, 0);
  BlitSlotMatrix(source, target, 2, 0, -1000, 0, 0, 1000);
  EXPECT_EQ(Hex(Pixels(target.surface)), Hex({0, 4, 3, 2}));
}

}  // namespace
