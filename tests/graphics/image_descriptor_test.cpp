// The ImageSpec grammar: tags, cells, filters, text sprites and the malformed forms.
#include "graphics/image_descriptor.h"

#include <gtest/gtest.h>

#include "support/fatal.h"
#include "support/test_game.h"

namespace {

using Mode = TransparencyMode;

// Parses image spec strings and checks the resulting fields, or the error box a malformed string
// raises. Parse builds a new TestEngine for each call, so no setting carries over from one spec to
// the next. Valid tags and malformed forms run as tables of cases, while key colours, filters and
// text sprites have tests of their own. No picture file is needed, since the parser alone is
// called.
ImageSpec Parse(std::string_view text) {
  TestEngine t;
  return ParseImageSpec(*t.engine, text);
}

TEST(ImageSpecTest, DefaultCursor) {
  const ImageSpec spec = Parse(":l/3,160,2;cursor0.bmp");
  EXPECT_TRUE(spec.tagged);
  EXPECT_EQ(spec.mode, Mode::TopLeftKey);
  ASSERT_TRUE(spec.cells);
  EXPECT_EQ(spec.cells->count, 3);
  EXPECT_EQ(spec.cells->interval, 160);
  EXPECT_EQ(spec.cells->animationMode, 2);
  EXPECT_EQ(spec.fileName, "cursor0.bmp");
}

struct TagCase {
  const char* text;
  // Empty when the spec names no mode, which is different from naming the default one.
  std::optional<Mode> mode;
  int cellCount;
  int interval;
  // Filled when the spec lists a time per cell in angle brackets; interval is then -1.
  std::vector<int> durations;
  int animationMode;
  const char* fileName;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TagCase.
// Failure messages then show the spec instead of a byte dump.
void PrintTo(const TagCase& c, std::ostream* os) {
  *os << c.text;
}

class ImageSpecTagTest : public testing::TestWithParam<TagCase> {};

TEST_P(ImageSpecTagTest, ReadsModeAndCells) {
  const TagCase& c = GetParam();
  const ImageSpec spec = Parse(c.text);
  EXPECT_EQ(spec.mode, c.mode);
  // A spec without a cell section is compared through a default CellLayout. Rows expecting 1, 0,
  // {} and 0 therefore can't tell a missing section from one holding those values.
  const CellLayout cells = spec.cells.value_or(CellLayout{});
  EXPECT_EQ(cells.count, c.cellCount);
  EXPECT_EQ(cells.interval, c.interval);
  EXPECT_EQ(cells.durations, c.durations);
  EXPECT_EQ(cells.animationMode, c.animationMode);
  EXPECT_EQ(spec.fileName, c.fileName);
}

// Some results differ from the numbers written: a count of 0 becomes 1, and animation mode 3
// replaces the interval 100 with 0xFFFFFF. Blanks and tabs around the tag letter and the numbers
// are skipped. The tests are named by position because specs hold characters that gtest doesn't
// accept in names.
INSTANTIATE_TEST_SUITE_P(
    Tags, ImageSpecTagTest,
    testing::Values(TagCase{"bg.bmp", {}, 1, 0, {}, 0, "bg.bmp"},
                    TagCase{":c;bg.bmp", Mode::Copy, 1, 0, {}, 0, "bg.bmp"},
                    TagCase{": \ta;x.bmp", Mode::AlphaMask, 1, 0, {}, 0, "x.bmp"},
                    TagCase{":r;x.bmp", Mode::TopRightKey, 1, 0, {}, 0, "x.bmp"},
                    TagCase{
                        ":a/2,<100,300>,0;x.bmp", Mode::AlphaMask, 2, -1, {100, 300}, 0, "x.bmp"},
                    TagCase{":a/2,100,3;x.bmp", Mode::AlphaMask, 2, 0xFFFFFF, {}, 3, "x.bmp"},
                    // Any other letter belongs to the cell section and changes no mode.
                    TagCase{":/4,50,1;dir\\x.jpg", {}, 4, 50, {}, 1, "dir\\x.jpg"},
                    TagCase{":x/2 ,  70 ,1;y.bmp", {}, 2, 70, {}, 1, "y.bmp"},
                    TagCase{":l/0,10,0;z.bmp", Mode::TopLeftKey, 1, 10, {}, 0, "z.bmp"},
                    TagCase{":!5;p.bmp", Mode::GivenKey, 1, 0, {}, 0, "p.bmp"}),
    [](const testing::TestParamInfo<TagCase>& info) { return std::to_string(info.index); });

TEST(ImageSpecTest, KeyColourMaskAndFilters) {
  const ImageSpec keyed = Parse(":#ff8000;k.bmp");
  EXPECT_EQ(keyed.mode, Mode::GivenKey);
  EXPECT_EQ(keyed.keyColour, 0xff8000u);
  EXPECT_EQ(Parse(":!7;k.bmp").keyIndex, 7);

  // The slash ends the mask name, so the cell section isn't taken as part of it. Parsing reports
  // Copy here; the loader is what later sets the slot to AlphaMask.
  const ImageSpec masked = Parse(":mmask.bmp/1,0,0;pic.bmp");
  EXPECT_EQ(masked.mode, Mode::Copy);
  EXPECT_EQ(masked.maskFile, "mask.bmp");
  EXPECT_EQ(masked.fileName, "pic.bmp");

  // A filter stands before the tag. Its keyword is read in any case, as RgB shows, and a space may
  // follow the comma between filters.
  const ImageSpec filtered = Parse("<b128, RgB 10,20,30>:c;f.bmp");
  EXPECT_EQ(filtered.filter.brightness, 128);
  ASSERT_TRUE(filtered.filter.rgb);
  EXPECT_EQ(filtered.filter.rgb->red, 10);
  EXPECT_EQ(filtered.filter.rgb->green, 20);
  EXPECT_EQ(filtered.filter.rgb->blue, 30);
  EXPECT_EQ(filtered.fileName, "f.bmp");
  // A filter needs no tag after it: the file name may follow the closing bracket directly.
  EXPECT_EQ(Parse("<B50>plain.bmp").fileName, "plain.bmp");
}

TEST(ImageSpecTest, StarIsBlank) {
  // The text after the star is dropped, not kept as a file name.
  const ImageSpec spec = Parse("*abc");
  EXPECT_TRUE(spec.blank);
  EXPECT_EQ(spec.fileName, "");
}

TEST(ImageSpecTest, TextSprites) {
  // Two colours, then text in double-byte characters, which must come through byte for byte.
  const ImageSpec plain = Parse(":s#ffffff#ff0000\x82\x60\x82\x61");
  ASSERT_TRUE(plain.textSprite);
  EXPECT_FALSE(plain.textSprite->explicitSize);
  EXPECT_EQ(plain.textSprite->colours, (std::vector<uint32_t>{0xffffff, 0xff0000}));
  EXPECT_EQ(plain.textSprite->text, "\x82\x60\x82\x61");

  // The four numbers are width, height, pitch and variant, and the pitch may be negative. After
  // the colour, $3 names string variable 3 instead of giving literal text.
  const ImageSpec sized = Parse(":s/24,26,-2,2;#000000$3");
  ASSERT_TRUE(sized.textSprite);
  EXPECT_TRUE(sized.textSprite->explicitSize);
  EXPECT_EQ(sized.textSprite->charWidth, 24);
  EXPECT_EQ(sized.textSprite->charHeight, 26);
  EXPECT_EQ(sized.textSprite->pitch, -2);
  EXPECT_EQ(sized.textSprite->variant, 2);
  EXPECT_EQ(sized.textSprite->stringVariable, 3);

  // At most 11 colours; a twelfth "#" is text.
  std::string many = ":s";
  for (int i = 0; i < 12; ++i) many += "#123456";
  EXPECT_EQ(Parse(many).textSprite->colours.size(), 11u);
  EXPECT_EQ(Parse(many).textSprite->text, "#123456");
}

struct ErrorCase {
  const char* text;
  const char* caption;
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.text;
}

class ImageSpecErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ImageSpecErrorTest, Reports) {
  const ErrorCase& c = GetParam();
  // The parsed value is discarded; what counts is the box raised while parsing.
  const ReportedError error = ExpectErrorBox([&] { Parse(c.text); });
  EXPECT_EQ(error.caption, c.caption);
  EXPECT_EQ(error.message, c.message);
}

const char* const kTag = "タグエラー";
const char* const kTagMessage = "タグの指定がおかしいです。";

// Most rows break the bracket, comma or semicolon structure and share the general tag message. Two
// have messages of their own: a colour with a non-hex digit (the g in 12345g), and a text sprite
// whose size section isn't followed by a colour. The same size section with no semicolon at all
// falls back to the tag message.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ImageSpecErrorTest,
    testing::Values(
        ErrorCase{"<x>a.bmp", kTag, kTagMessage}, ErrorCase{"<rg 1,2,3>a.bmp", kTag, kTagMessage},
        ErrorCase{"<rgb 1 2,3>a.bmp", kTag, kTagMessage}, ErrorCase{"<b100", kTag, kTagMessage},
        ErrorCase{":l/3", kTag, kTagMessage}, ErrorCase{":l/3,10", kTag, kTagMessage},
        ErrorCase{":a/2,<100,300,0;x.bmp", kTag, kTagMessage},
        ErrorCase{":a/3,<100,300>", kTag, kTagMessage}, ErrorCase{":c", kTag, kTagMessage},
        ErrorCase{":#12345g;a.bmp", "構文エラー",
                  "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定し"
                  "てください。"},
        ErrorCase{":s/1,2,3;text", "エラー", "画像タグ:sの次は色指定#rrggbbです。"},
        ErrorCase{":s/1,2,3", kTag, kTagMessage}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::to_string(info.index); });

}  // namespace
