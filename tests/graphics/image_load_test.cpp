// LoadImageSpec over loose files: the file kinds, reload rule, masks, filters and the
// missing-image, noloaderror and jpegmode policy.
#include "graphics/image_load.h"

#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "graphics/sprite_slot.h"
#include "support/bmp_bytes.h"
#include "support/fatal.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

using Mode = TransparencyMode;

// Loads loose picture files from a scratch folder through LoadImageSpec and checks the slot it
// fills or the error box it raises. A test writes its files with Bmp24 or ImageFixture, loads a
// spec into the fixture's slot with Load, and compares pixels in hex. A slot remembers its spec
// and does not read the file again for the same one, so further pictures usually go into a
// SpriteSlot of their own. The flags in graphics.game.imageLoad decide whether a failed load is
// reported, passed over, replaced by a substitute or retried under another name.
std::string Bmp24(int width, const std::vector<uint32_t>& rgb) {
  BmpLayout layout;
  layout.width = width;
  layout.height = static_cast<int>(rgb.size()) / width;
  layout.pixels = Rows24(width, rgb);
  return BmpBytes(layout);
}

class ImageLoadTest : public testing::Test {
 protected:
  // Declared before the engine so that the folder exists first and is destroyed last; the engine
  // reference in turn needs t.
  ScratchDir dir;
  TestEngine t;
  Engine& engine = *t.engine;
  SpriteSlot slot;

  void Load(std::string_view spec) { LoadImageSpec(engine, slot, spec); }
};

TEST_F(ImageLoadTest, TagSetsTheSlot) {
  dir.Write("cursor0.bmp", Bmp24(6, {1, 2, 3, 4, 5, 6}));
  // Moves the clock off zero, so the animationStart check below cannot pass on a field that was
  // never set.
  t.platform.Sleep(250);
  Load(":l/3,160,2;cursor0.bmp");
  EXPECT_EQ(slot.specText, ":l/3,160,2;cursor0.bmp");
  EXPECT_EQ(slot.transparencyMode, Mode::TopLeftKey);
  EXPECT_EQ(slot.cellCount, 3);
  EXPECT_EQ(slot.cellInterval, 160);
  EXPECT_EQ(slot.animationMode, 2);
  EXPECT_EQ(slot.animationStart, 250u);
  // Six pixels across three cells leave two for each.
  EXPECT_EQ(CellWidth(slot), 2);
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({1, 2, 3, 4, 5, 6}));
}

TEST_F(ImageLoadTest, DefaultModeAndSubfolderWithBackslash) {
  dir.Write("pics/a.bmp", Bmp24(1, {7}));
  // The file was written as pics/a.bmp: neither case nor the kind of slash matters.
  Load("PICS\\A.BMP");
  EXPECT_EQ(slot.transparencyMode, Mode::TopLeftKey);  // transmode default
  engine.graphics.game.imageLoad.defaultMode = Mode::Copy;
  SpriteSlot other;
  LoadImageSpec(engine, other, "pics/a.bmp");
  EXPECT_EQ(other.transparencyMode, Mode::Copy);
  EXPECT_EQ(PixelAt(other.surface, 0, 0), 7u);
}

TEST_F(ImageLoadTest, SameSpecOnlyRewindsTheCell) {
  dir.Write("bg.bmp", Bmp24(2, {1, 2}));
  Load(":c/2,100,0;bg.bmp");
  // Moved off the first cell by hand, so that the rewind can be seen.
  slot.currentCell = 1;
  // The file now holds other pixels. The same spec must still show the old 1, which proves that it
  // was not read again.
  dir.Write("bg.bmp", Bmp24(2, {8, 9}));
  Load(":c/2,100,0;bg.bmp");
  EXPECT_EQ(slot.currentCell, 0);
  EXPECT_EQ(PixelAt(slot.surface, 0, 0), 1u);
  // The same file under a different tag counts as a new spec: the file is read, and the cell count
  // falls back to 1.
  Load(":c;bg.bmp");
  EXPECT_EQ(PixelAt(slot.surface, 0, 0), 8u);
  EXPECT_EQ(slot.cellCount, 1);
}

TEST_F(ImageLoadTest, StarIsAnInvisiblePixel) {
  // No file is written for this name; the loader makes the 1 x 1 picture itself.
  Load("*");
  EXPECT_EQ(slot.surface.width, 1);
  EXPECT_EQ(slot.surface.height, 1);
  EXPECT_EQ(slot.transparencyMode, Mode::TopLeftKey);
}

TEST_F(ImageLoadTest, GivenKeyColourAndIndex) {
  dir.Write("k.bmp", Bmp24(1, {1}));
  Load(":#102030;k.bmp");
  EXPECT_EQ(slot.transparencyMode, Mode::GivenKey);
  EXPECT_EQ((std::vector<int>{slot.keyRed, slot.keyGreen, slot.keyBlue}),
            (std::vector<int>{0x10, 0x20, 0x30}));
  Load(":!9;k.bmp");
  EXPECT_EQ(slot.keyIndex, 9);
  EXPECT_EQ(slot.keyRed, 0x10);  // the key colour survives a release
}

TEST_F(ImageLoadTest, MaskFileBesideThePicture) {
  // A 2 x 2 picture and a 1 x 1 mask: the mask's missing pixels stay black (opaque).
  dir.Write("pic.bmp", Bmp24(2, {1, 2, 3, 4}));
  dir.Write("mask.bmp", Bmp24(1, {0xFFFFFF}));
  Load(":mmask.bmp;pic.bmp");
  EXPECT_EQ(slot.transparencyMode, Mode::AlphaMask);
  EXPECT_EQ(slot.cellCount, 1);
  EXPECT_EQ(slot.specText, "");
  // The surface is twice as wide as the picture: each row holds two colour pixels, then two mask
  // pixels. Only the first mask pixel comes from the file.
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({1, 2, 0xFFFFFF, 0, 3, 4, 0, 0}));
}

TEST_F(ImageLoadTest, MaskFileWithCellsIsRefused) {
  dir.Write("pic.bmp", Bmp24(2, {1, 2}));
  const ReportedError error = ExpectErrorBox([&] { Load(":mmask.bmp/2,10,0;pic.bmp"); });
  EXPECT_EQ(error.message, "画像指定タグ:mファイル名のときは複数セル画像はサポートしていません。");
}

TEST_F(ImageLoadTest, BrightnessFiltersOnlyTheFirstCell) {
  dir.Write("two.bmp", Bmp24(2, {0xC8FF02, 0xC8FF02}));
  // The two cells hold equal pixels, so the one left unchanged shows that the filter stops at the
  // first cell.
  Load("<b128>:c/2,10,0;two.bmp");
  // 200 * 128 / 255 = 100, 255 -> 128, 2 -> 1.
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({0x648001, 0xC8FF02}));
  SpriteSlot rgb;
  LoadImageSpec(engine, rgb, "<rgb255,0,300>two.bmp");  // one cell: both pixels
  // Red stays at 200 * 255 / 255 = 200, green becomes 0, and blue 2 stays 2 even with 300 given.
  EXPECT_EQ(Hex(Pixels(rgb.surface)), Hex({0xC80002, 0xC80002}));
}

TEST_F(ImageLoadTest, RgbFilterOnAPalettePictureIsRefused) {
  BmpLayout layout;
  layout.bits = 8;
  layout.palette = {0x123456};
  layout.colorsUsed = 1;
  // Every index is 0, the one entry that the palette has.
  layout.pixels = std::string(4, '\0');
  dir.Write("p.bmp", BmpBytes(layout));
  const ReportedError error = ExpectErrorBox([&] { Load("<rgb1,2,3>p.bmp"); });
  EXPECT_EQ(error.caption, "エラー");
  EXPECT_EQ(error.message, "フルカラー画像以外ではフィルタはかけられません");
}

TEST_F(ImageLoadTest, PngAlphaBecomesTheMask) {
  dir.Write("alpha.png", ImageFixture("alpha.png"));
  // The tag asks for copy, but the PNG's own alpha wins and sets the mode to AlphaMask.
  Load(":c;alpha.png");
  EXPECT_EQ(slot.transparencyMode, Mode::AlphaMask);
  EXPECT_EQ(slot.surface.bitsPerPixel, 24);
  // Colours (10,20,30) and (200,100,50); masks 255 - 255 and 255 - 64.
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({0x0A141E, 0xC86432, 0x000000, 0xBFBFBF}));
}

TEST_F(ImageLoadTest, GifAndJpegThroughTheDecoder) {
  dir.Write("red.gif", ImageFixture("red.gif"));
  Load("red.gif");
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({0xFF0000}));
  dir.Write("rb.jpg", ImageFixture("redblue.jpg"));
  SpriteSlot jpeg;
  LoadImageSpec(engine, jpeg, "rb.JPG");
  ASSERT_EQ(jpeg.surface.width, 8);
  const uint32_t left = PixelAt(jpeg.surface, 0, 0), right = PixelAt(jpeg.surface, 7, 7);
  // JPEG is lossy, so the red and blue sides are checked against limits and not exact values.
  EXPECT_GT(left >> 16, 0xE0u);
  EXPECT_LT(left & 0xff, 0x20u);
  EXPECT_GT(right & 0xff, 0xE0u);
  EXPECT_LT(right >> 16, 0x20u);
}

struct FailureCase {
  const char* name;
  const char* file;  // written with broken content when not empty
  const char* spec;
  const char* caption;
  const char* message;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FailureCase. A
// failing case is then printed by its name and not as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ImageLoadFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ImageLoadFailureTest, ReportsAndNoLoadErrorSilences) {
  const FailureCase& c = GetParam();
  ScratchDir dir;
  // Tests the first character: an empty name means that no file is written and the load must miss.
  if (*c.file) dir.Write(c.file, "broken");
  {
    // This engine and slot end with the block, so the second load starts afresh and cannot profit
    // from the spec remembered here.
    TestEngine t;
    SpriteSlot slot;
    const ReportedError error = ExpectErrorBox([&] { LoadImageSpec(*t.engine, slot, c.spec); });
    EXPECT_EQ(error.caption, c.caption);
    EXPECT_EQ(error.message, c.message);
  }
  // Picks the failures that noLoadError silences: every case with the load-error caption, and
  // BrokenBmp by its message. BrokenJpeg matches neither and is checked only above.
  if (std::string(c.caption) == "ロードエラー" || std::string(c.message) == "ロード失敗!") {
    TestEngine t;
    t.engine->graphics.game.imageLoad.noLoadError = true;
    SpriteSlot slot;
    LoadImageSpec(*t.engine, slot, c.spec);
    EXPECT_FALSE(HasPicture(slot));
    // The spec is kept although the slot has no picture.
    EXPECT_EQ(slot.specText, c.spec);
  }
}

// MissingSjisName gives its name in Shift_JIS bytes and expects it as UTF-8 in the message. The
// file of UnknownKind does exist, yet it gets the same message as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageLoadFailureTest,
    testing::Values(FailureCase{"Missing", "", "nothere.bmp", "ロードエラー",
                                "ファイルnothere.bmpを開けません。"},
                    FailureCase{"MissingSjisName", "", "\x89\xe6\x91\x9c.bmp", "ロードエラー",
                                "ファイル画像.bmpを開けません。"},
                    FailureCase{"BrokenBmp", "b.bmp", "b.bmp", "エラー", "ロード失敗!"},
                    FailureCase{"BrokenJpeg", "b.jpg", "b.jpg", "エラー",
                                "JPEGがロード出来ません。OLEが使えません"},
                    FailureCase{"UnknownKind", "b.xyz", "b.xyz", "ロードエラー",
                                "ファイルb.xyzを開けません。"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ImageLoadTest, MissingImageSubstituteIsTwoByTwoBlack) {
  engine.graphics.game.imageLoad.missingImageSubstitute = true;
  // The tag and the filter are still accepted when the substitute steps in; black stays black at
  // any brightness.
  Load("<b10>:c;gone.bmp");
  EXPECT_EQ(slot.surface.width, 2);
  EXPECT_EQ(slot.surface.height, 2);
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex({0, 0, 0, 0}));
}

TEST_F(ImageLoadTest, JpegModeRetriesTheBmpNameAsJpg) {
  engine.graphics.game.imageLoad.jpegMode = true;
  dir.Write("bg.jpg", ImageFixture("redblue.jpg"));
  // Only bg.jpg exists. The slot must remember the name that was really loaded, and the first miss
  // must not show a box.
  Load("bg.bmp");
  EXPECT_EQ(slot.surface.width, 8);
  EXPECT_EQ(slot.specText, "bg.jpg");
  EXPECT_TRUE(t.platform.ShownBoxes().empty());

  SpriteSlot missing;
  const ReportedError error =
      ExpectErrorBox([&] { LoadImageSpec(engine, missing, ":c;none.bmp"); });
  EXPECT_EQ(error.caption, "ロードエラー(JPEGMODE)");
  // The message is the whole spec, tag included, with the extension already changed to the retried
  // one.
  EXPECT_EQ(error.message, ":c;none.jpg");
}

}  // namespace
