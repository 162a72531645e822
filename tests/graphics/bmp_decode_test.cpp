// BMP decoding: every depth and compression on tiny pictures, and files whose headers lie.
#include "graphics/bmp_decode.h"

#include <gtest/gtest.h>

#include "support/bmp_bytes.h"
#include "support/pictures.h"

namespace {

// Each entry differs from the others, so a decoded colour tells which index it came from: 0x002200
// is index 2.
const std::vector<uint32_t> kPalette = {0x000000, 0x110000, 0x002200, 0x000033, 0x440000, 0x550000};

// A BMP to build, and what decoding it should give. The height is not checked by itself but
// follows from the number of expected pixels.
struct DecodeCase {
  const char* name;
  BmpLayout layout;
  // Depths 1, 4 and 8 all decode to an 8-bit indexed surface, while 16, 24 and 32 decode to 24
  // bits.
  int expectedBits;
  int width;
  std::vector<uint32_t> expected;  // top row first
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.name;
}

// A negative height marks a top-down file. Compression follows the BMP header: 0 is plain, 1 is
// RLE8, 2 is RLE4 and 3 is bit fields. The pixel bytes go in as given, so row padding is up to the
// caller.
BmpLayout Layout(int width, int height, int bits, std::string pixels, uint32_t compression = 0,
                 std::vector<uint32_t> palette = {}) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bits = bits;
  layout.compression = compression;
  layout.palette = std::move(palette);
  layout.pixels = std::move(pixels);
  return layout;
}

// Entries past the known colours are grey 0x777777, so a wrong index above 5 stands out.
std::vector<uint32_t> Palette(size_t count) {
  std::vector<uint32_t> palette(count, 0x777777);
  // The minimum keeps the copy inside short palettes: Palette(2) takes two colours and not six.
  std::copy(kPalette.begin(), kPalette.begin() + std::min(count, kPalette.size()), palette.begin());
  return palette;
}

// Sets the header's count apart from the palette really stored, so that a case can make the two
// disagree.
BmpLayout WithColorsUsed(BmpLayout layout, uint32_t used) {
  layout.colorsUsed = used;
  return layout;
}

BmpLayout WithMasks(BmpLayout layout, std::string masks) {
  layout.beforePalette = std::move(masks);
  return layout;
}

// Little-endian masks for red, green and blue that put red in the lowest byte, the reverse of the
// usual order, so the bytes 10 20 30 decode to 0x102030. The explicit length is needed because the
// text contains zero bytes.
const std::string kReversedMasks("\xff\0\0\0\0\xff\0\0\0\0\xff\0", 12);

class BmpDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecodeTest, DecodesThePixels) {
  const DecodeCase& c = GetParam();
  const std::optional<Surface> surface = DecodeBmp(BmpBytes(c.layout));
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->bitsPerPixel, c.expectedBits);
  EXPECT_EQ(surface->width, c.width);
  if (c.expectedBits == 8) {
    // The palette is filled up to 256 entries even when the file stores 2 or 16, so no index byte
    // can point past its end.
    EXPECT_EQ(surface->palette.size(), 256u);
  }
  EXPECT_EQ(Hex(Pixels(*surface)), Hex(c.expected));
}

// Packed pixels start at the high bits: 0x12 0x30 holds the indices 1, 2, 3, and 0xa0 holds 1, 0,
// 1. In Direct16, green 16 of 31 becomes 16 * 255 / 31 = 131.6, truncated to 0x83. Rle8Delta moves
// 2 right and 1 up from the bottom-left corner before its one pixel of index 5, and the pixels it
// jumps over keep index 0.
INSTANTIATE_TEST_SUITE_P(
    Depths, BmpDecodeTest,
    testing::Values(
        DecodeCase{"BottomUp24", Layout(2, 2, 24, Rows24(2, {1, 2, 3, 4})), 24, 2, {1, 2, 3, 4}},
        DecodeCase{
            "TopDown24", Layout(2, -2, 24, Rows24(2, {1, 2, 3, 4}, false)), 24, 2, {1, 2, 3, 4}},
        DecodeCase{"LastRowPaddingMissing",
                   Layout(1, 1, 24, std::string("\x30\x20\x10", 3)),
                   24,
                   1,
                   {0x102030}},
        DecodeCase{"Indexed8",
                   Layout(3, 1, 8, std::string("\x01\x05\x02\x00", 4), 0, Palette(256)),
                   8,
                   3,
                   {0x110000, 0x550000, 0x002200}},
        DecodeCase{
            "ColoursUsedShortensThePalette",
            WithColorsUsed(Layout(2, 1, 8, std::string("\x01\x00\x00\x00", 4), 0, Palette(2)), 2),
            8,
            2,
            {0x110000, 0x000000}},
        DecodeCase{"Indexed4",
                   Layout(3, 1, 4, std::string("\x12\x30\x00\x00", 4), 0, Palette(16)),
                   8,
                   3,
                   {0x110000, 0x002200, 0x000033}},
        DecodeCase{"Indexed1",
                   Layout(3, 1, 1, std::string("\xa0\x00\x00\x00", 4), 0, Palette(2)),
                   8,
                   3,
                   {0x110000, 0x000000, 0x110000}},
        // 5-5-5: pure red, and green 16 of 31 with full blue.
        DecodeCase{"Direct16",
                   Layout(2, 1, 16, std::string("\x00\x7c\x1f\x02", 4)),
                   24,
                   2,
                   {0xFF0000, 0x0083FF}},
        DecodeCase{
            "Direct32", Layout(1, 1, 32, std::string("\x30\x20\x10\xff", 4)), 24, 1, {0x102030}},
        DecodeCase{
            "BitFields32",
            WithMasks(Layout(1, 1, 32, std::string("\x10\x20\x30\x00", 4), 3), kReversedMasks),
            24,
            1,
            {0x102030}},
        // Row 0 (bottom): a run of three 1s, end of line; row 1: absolute 2 3 2, padded.
        DecodeCase{
            "Rle8",
            Layout(4, 2, 8, std::string("\x03\x01\x00\x00\x00\x03\x02\x03\x02\x00\x00\x01", 12), 1,
                   Palette(256)),
            8,
            4,
            {0x002200, 0x000033, 0x002200, 0, 0x110000, 0x110000, 0x110000, 0}},
        DecodeCase{
            "Rle8Delta",
            Layout(3, 2, 8, std::string("\x00\x02\x02\x01\x01\x05\x00\x01", 8), 1, Palette(256)),
            8,
            3,
            {0, 0, 0x550000, 0, 0, 0}},
        DecodeCase{"Rle8RunPastTheRowIsCut",
                   Layout(2, 1, 8, std::string("\x09\x04\x00\x01", 4), 1, Palette(256)),
                   8,
                   2,
                   {0x440000, 0x440000}},
        DecodeCase{"Rle4Run",
                   Layout(4, 1, 4, std::string("\x04\x12\x00\x01", 4), 2, Palette(16)),
                   8,
                   4,
                   {0x110000, 0x002200, 0x110000, 0x002200}},
        DecodeCase{"Rle4Absolute",
                   Layout(4, 1, 4, std::string("\x00\x03\x12\x30\x00\x01", 6), 2, Palette(16)),
                   8,
                   4,
                   {0x110000, 0x002200, 0x000033, 0}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct BrokenCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

// Overwrites four bytes in little-endian order, as BMP headers store them. The offset is not
// checked, so offset + 4 must lie within the string.
std::string Patched(std::string bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
  return bytes;
}

// A valid 2 x 2 file that most cases below damage in one place, so a refusal can be put down to
// that change.
const std::string kGood = BmpBytes(Layout(2, 2, 24, Rows24(2, {1, 2, 3, 4})));

class BmpBrokenTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BmpBrokenTest, IsRefused) {
  EXPECT_FALSE(DecodeBmp(GetParam().bytes));
}

// The patched offsets are the info header size at 14, width at 18, height at 22 and compression at
// 30. HugeArea would need 30000 * 30000 * 3 = 2.7 billion bytes, beyond a signed 32-bit size.
// PaletteCountLies claims 0x40000000 entries, which at 4 bytes each wrap to 0 in 32 bits.
// PixelsCut drops 5 bytes, more than the 3 a row's padding can reach, so real pixels are lost.
INSTANTIATE_TEST_SUITE_P(
    Lies, BmpBrokenTest,
    testing::Values(
        BrokenCase{"Empty", ""}, BrokenCase{"NotBm", "XM" + kGood.substr(2)},
        BrokenCase{"HeaderCut", kGood.substr(0, 40)},
        BrokenCase{"ZeroWidth", Patched(kGood, 18, 0)},
        BrokenCase{"ZeroHeight", Patched(kGood, 22, 0)},
        BrokenCase{"HugeWidth", Patched(kGood, 18, 100000)},
        BrokenCase{"HugeArea", Patched(Patched(kGood, 18, 30000), 22, 30000)},
        BrokenCase{"PixelsCut", kGood.substr(0, kGood.size() - 5)},
        BrokenCase{"PaletteCountLies",
                   BmpBytes(WithColorsUsed(Layout(1, 1, 8, std::string(4, '\0'), 0, Palette(2)),
                                           0x40000000))},
        BrokenCase{"InfoSizeLies", Patched(kGood, 14, 0xfffffff0)},
        BrokenCase{"UnknownCompression", Patched(kGood, 30, 4)},
        BrokenCase{"OddDepth", BmpBytes(Layout(1, 1, 2, std::string(4, '\0'), 0, Palette(4)))},
        BrokenCase{"TopDownRle",
                   BmpBytes(Layout(1, -1, 8, std::string("\x00\x01", 2), 1, Palette(256)))}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The data ends after a run of two and a lone escape byte. Unlike plain pixel data cut short, this
// is accepted, and the pixel never reached keeps index 0.
TEST(BmpDecodeTest, TruncatedRleKeepsWhatWasDecoded) {
  const std::optional<Surface> surface =
      DecodeBmp(BmpBytes(Layout(3, 1, 8, std::string("\x02\x01\x00", 3), 1, Palette(256))));
  ASSERT_TRUE(surface);
  EXPECT_EQ(Hex(Pixels(*surface)), Hex({0x110000, 0x110000, 0}));
}

}  // namespace
