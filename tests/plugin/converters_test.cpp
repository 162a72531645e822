// What an image plug-in hands back: blocks that hold a picture, and blocks that do not.
#include <gtest/gtest.h>

#include "plugin/converters.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"

namespace {

// The information block and pixel rows of a BMP file built by the test helper.
struct Blocks {
  std::string info, pixels;
};

Blocks BlocksOf(const BmpLayout& layout) {
  // The file starts with a 14-byte file header, then a 40-byte information header, the palette at
  // four bytes a colour, and the rows. With two colours the information block is 40 + 8 = 48 bytes
  // and the rows start at 54 + 8 = 62.
  const std::string file = BmpBytes(layout);
  const size_t palette = layout.palette.size() * 4;
  return {file.substr(14, 40 + palette), file.substr(54 + palette)};
}

TEST(PluginPictureTest, TwentyFourBitAndPaletteBlocksBecomePictures) {
  BmpLayout colour;
  colour.width = 2;
  colour.height = 1;
  colour.pixels = Rows24(2, {0x112233, 0x445566});
  const Blocks a = BlocksOf(colour);
  const auto picture = PictureFromPluginBlocks(a.info, a.pixels);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(Pixels(*picture), (std::vector<uint32_t>{0x112233, 0x445566}));

  BmpLayout indexed;
  indexed.width = 4;
  indexed.height = 1;
  indexed.bits = 8;
  indexed.colorsUsed = 2;
  indexed.palette = {0x000000, 0xabcdef};
  // Each byte is a palette index; four of them fill a row to the four-byte boundary, so no padding
  // is needed.
  indexed.pixels = std::string{1, 0, 1, 1};
  const Blocks b = BlocksOf(indexed);
  const auto paletted = PictureFromPluginBlocks(b.info, b.pixels);
  ASSERT_TRUE(paletted.has_value());
  EXPECT_EQ(paletted->bitsPerPixel, 8);
  // The top byte of 0xabcdef, so swapped red and blue would show here.
  EXPECT_EQ(paletted->palette[1].red, 0xab);
}

TEST(PluginPictureTest, BlocksThatDoNotHoldAPictureAreRefused) {
  BmpLayout layout;
  layout.width = 8;
  layout.height = 8;
  // Eight 24-bit pixels take 24 bytes, already a multiple of four, so the eight rows hold 192
  // bytes without padding.
  layout.pixels = Rows24(8, std::vector<uint32_t>(64, 0x102030));
  const Blocks whole = BlocksOf(layout);
  // Each case spoils only one block: a header of 39 bytes is one short of 40, and the cut rows
  // lack a single byte.
  const struct {
    const char* why;
    std::string info, pixels;
  } cases[] = {
      {"no pixel rows", whole.info, ""},
      {"a short header", whole.info.substr(0, 39), whole.pixels},
      {"rows cut short", whole.info, whole.pixels.substr(0, whole.pixels.size() - 1)},
      {"no header at all", "", whole.pixels},
  };
  for (const auto& c : cases) EXPECT_FALSE(PictureFromPluginBlocks(c.info, c.pixels)) << c.why;
}

}  // namespace
