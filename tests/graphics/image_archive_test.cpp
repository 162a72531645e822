// Pictures straight from the engine's archives: SPB and LZSS BMP entries, JPEG entries, the
// archive messages and the file log.
#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "archive/archive_state.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_slot.h"
#include "script/name_log.h"
#include "script/script_state.h"
#include "spb_encode.h"
#include "support/bmp_bytes.h"
#include "support/fatal.h"
#include "support/pictures.h"

namespace {

// Loads pictures out of an archive that SetUp writes into a scratch folder, and checks the pixels,
// the error boxes and the file log. The same six pixels are packed as SPB, LZSS and plain entries,
// and one JPEG both stored and compressed, so each test picks the packing it needs by name.
// LoadImageSpec fills a slot; a test that loads several pictures gives each its own SpriteSlot, so
// no result leans on an earlier load.
std::string Bmp(const std::vector<uint32_t>& rgb, int width) {
  BmpLayout layout;
  layout.width = width;
  layout.height = static_cast<int>(rgb.size()) / width;
  layout.pixels = Rows24(width, rgb);
  return BmpBytes(layout);
}

std::string JpegFixture() {
  std::FILE* file = std::fopen(VESK_FIXTURES "/images/redblue.jpg", "rb");
  std::string bytes;
  char buffer[4096];
  // A file that did not open ends the loop at once and gives an empty string, so a missing fixture
  // shows only when a test decodes the entry.
  for (size_t n; file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, n);
  if (file) std::fclose(file);
  return bytes;
}

class ImageArchiveTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the folder is there before the
  // engine and outlasts it.
  ScratchDir dir;
  ArchiveEngine t;
  // Bound to what t owns, so it has to stay declared after t.
  Engine& engine = *t.engine;
  SpriteSlot slot;
  const std::vector<uint32_t> pixels = {1, 2, 3, 0x102030, 0xFFFFFF, 0x808080};

  void SetUp() override {
    dir.Write("arc.vpk", ArchiveBytes({{"spb.bmp", kEntrySpb, SpbEncode(Picture24(3, pixels)), 0},
                                       Lzss("lz.bmp", Bmp(pixels, 3)),
                                       Stored("plain.bmp", Bmp(pixels, 3)),
                                       Stored("sub\\photo.jpg", JpegFixture()),
                                       Lzss("sub\\packed.jpg", JpegFixture())}));
    engine.archive.enabled = true;
  }
};

TEST_F(ImageArchiveTest, SpbAndLzssBmpEntries) {
  // The entry is named spb.bmp: case does not matter in the lookup.
  LoadImageSpec(engine, slot, ":c;SPB.BMP");
  EXPECT_EQ(Hex(Pixels(slot.surface)), Hex(pixels));
  SpriteSlot lzss;
  LoadImageSpec(engine, lzss, ":c;lz.bmp");
  EXPECT_EQ(Hex(Pixels(lzss.surface)), Hex(pixels));
}

// Another packer may compress JPEGs too: the picture is decoded from the unpacked bytes.
TEST_F(ImageArchiveTest, JpegEntryPackedWithLzss) {
  LoadImageSpec(engine, slot, "sub/packed.jpg");
  EXPECT_EQ(slot.surface.width, 8);
}

TEST_F(ImageArchiveTest, JpegEntryAndLooseFilesFirst) {
  LoadImageSpec(engine, slot, "sub/photo.jpg");
  EXPECT_EQ(slot.surface.width, 8);
  // The archive has a six-pixel spb.bmp as well; a single pixel of 7 can come only from the loose
  // file.
  dir.Write("spb.bmp", Bmp({7}, 1));
  SpriteSlot loose;
  LoadImageSpec(engine, loose, "spb.bmp");
  EXPECT_EQ(Hex(Pixels(loose.surface)), Hex({7}));
}

TEST_F(ImageArchiveTest, StoredBmpIsRefused) {
  // Only the BMP is refused for being stored uncompressed; the JPEG stored the same way loads in
  // the test above.
  const ReportedError error = ExpectErrorBox([&] { LoadImageSpec(engine, slot, "plain.bmp"); });
  EXPECT_EQ(error.caption, "エラー");
  EXPECT_EQ(error.message, "BMPが圧縮されていません");
}

TEST_F(ImageArchiveTest, MissingFromTheArchives) {
  const ReportedError error = ExpectErrorBox([&] { LoadImageSpec(engine, slot, "gone.jpg"); });
  EXPECT_EQ(error.caption, "エラー");
  EXPECT_EQ(error.message, "VPKアーカイブからファイルgone.jpgがみつかりません");

  // Substitutes for a saved game's pictures, except for JPEG names under noloaderror.
  engine.graphics.game.imageLoad.missingImageSubstitute = true;
  engine.graphics.game.imageLoad.noLoadError = true;
  SpriteSlot bmp, jpeg;
  // With both settings on, the name decides: the BMP gets a substitute 2 wide, the JPEG leaves its
  // slot without a picture, and neither may raise an error.
  LoadImageSpec(engine, bmp, "gone.bmp");
  EXPECT_EQ(bmp.surface.width, 2);
  LoadImageSpec(engine, jpeg, "gone.jpg");
  EXPECT_FALSE(HasPicture(jpeg));
}

TEST_F(ImageArchiveTest, FileLogRecordsTheNamesShown) {
  engine.archive.fileLog = true;
  LoadImageSpec(engine, slot, ":c;Sub/Photo.jpg");
  // The log is searched for the name without its tag, in lower case and with a backslash, although
  // the spec was written otherwise.
  EXPECT_TRUE(LogContains(engine.script.fileLog, "sub\\photo.jpg"));
  EXPECT_FALSE(LogContains(engine.script.fileLog, "lz.bmp"));
}

}  // namespace
