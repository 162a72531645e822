// The picture-file utilities: the BMP files they write (compared byte for byte for small
// pictures), and their refusal to write outside the game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bmp_decode.h"
#include "graphics/graphics_state.h"
#include "graphics/picture_files.h"
#include "platform/encoding.h"
#include "support/bmp_bytes.h"
#include "support/cell_font.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// A picture as the engine writes it: the input layout (Bmp24, as a paint program writes it)
// with the image size and both resolutions 0.
std::string WrittenBmp(int width, const std::vector<uint32_t>& rgb) {
  std::string bytes = Bmp24(width, rgb);
  bytes.replace(34, 12, std::string(12, '\0'));
  return bytes;
}

ScriptRun RunTool(const ScratchDir& dir, const std::string& body, const std::string& define = "") {
  ScriptRun run = RunWithCellFont(dir, GameScript(define, body));
  EXPECT_FALSE(run.error) << run.ErrorMessage();
  return run;
}

Surface ReadBack(const ScratchDir& dir, const std::string& name) {
  const std::optional<Surface> picture = DecodeBmp(dir.Read(name));
  EXPECT_TRUE(picture.has_value()) << name;
  return picture.value_or(Surface{});
}

TEST(PictureToolsTest, WrittenFilesHaveTheEngineLayout) {
  // 3 x 2: rows of 9 bytes padded to 12, file size 54 + 24.
  ScratchDir dir;
  const std::vector<uint32_t> rgb = {0x010203, 0x040506, 0x070809, 0x0a0b0c, 0x0d0e0f, 0x101112};
  dir.Write("a.bmp", Bmp24(3, rgb));
  RunTool(dir, "chainbmp \"a.bmp\"");
  const std::string out = dir.Read("out.bmp");
  EXPECT_EQ(out.size(), 78u);
  EXPECT_EQ(out, WrittenBmp(3, rgb));
}

TEST(PictureToolsTest, ChainbmpJoinsPicturesSideBySide) {
  ScratchDir dir;
  dir.Write("a.bmp", Bmp24(1, {0xff0000, 0x00ff00}));
  dir.Write("b.bmp", Bmp24(2, {0x0000ff, 0x0000ff, 0xffffff, 0xffffff}));
  RunTool(dir, "chainbmp \"a.bmp\":chainbmp \"b.bmp\":chainbmp \"a.bmp\"");
  EXPECT_EQ(dir.Read("out.bmp"), WrittenBmp(4, {0xff0000, 0x0000ff, 0x0000ff, 0xff0000, 0x00ff00,
                                                0xffffff, 0xffffff, 0x00ff00}));
  ScratchDir wide;
  wide.Write("w.bmp", Bmp24(100, std::vector<uint32_t>(100 * 50, 0x123456)));
  RunTool(wide, "chainbmp \"w.bmp\":chainbmp \"w.bmp\"");
  const Surface joined = ReadBack(wide, "out.bmp");
  EXPECT_EQ(joined.width, 200);
  EXPECT_EQ(joined.height, 50);
}

TEST(PictureToolsTest, BmpcutWritesOnePiecePerColumnAndRow) {
  ScratchDir dir;
  // 4 x 2: columns red, red, blue, blue; the bottom row darker.
  dir.Write("p.bmp", Bmp24(4, {0xff0000, 0xff0000, 0x0000ff, 0x0000ff, 0x800000, 0x800000, 0x000080,
                               0x000080}));
  RunTool(dir, "bmpcut \"p.bmp\",2,1:bmpcut \":c;p.bmp\",2,2");
  EXPECT_EQ(dir.Read("_p.bmp00.bmp"), WrittenBmp(2, {0xff0000, 0xff0000, 0x800000, 0x800000}));
  EXPECT_EQ(dir.Read("_p.bmp10.bmp"), WrittenBmp(2, {0x0000ff, 0x0000ff, 0x000080, 0x000080}));
  EXPECT_EQ(dir.Read("_:c;p.bmp11.bmp"), WrittenBmp(2, {0x000080, 0x000080}));
  EXPECT_EQ(dir.Read("_:c;p.bmp01.bmp"), WrittenBmp(2, {0x800000, 0x800000}));
  EXPECT_FALSE(dir.Exists("_p.bmp01.bmp"));
}

// On black / on white 6 x 3: row 0 and columns 0 and 5 show the backdrop (clear); column 1 is
// opaque red, column 2 half covered grey, columns 3 and 4 opaque green.
struct BlackWhitePair {
  std::vector<uint32_t> black, white;
  // Writes the pair under the two names.
  void WriteTo(const ScratchDir& dir, const std::string& onBlack,
               const std::string& onWhite) const {
    dir.Write(onBlack, Bmp24(6, black));
    dir.Write(onWhite, Bmp24(6, white));
  }
  BlackWhitePair() {
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 6; ++x) {
        const bool clear = y == 0 || x == 0 || x == 5;
        const uint32_t opaque = x == 1 ? 0xff0000 : 0x00ff00;
        black.push_back(clear ? 0 : (x == 2 ? 0x282828 : opaque));
        white.push_back(clear ? 0xffffff : (x == 2 ? 0xc8c8c8 : opaque));
      }
  }
};

TEST(PictureToolsTest, Bw2aTrimsAndPutsTheMaskBesideTheColour) {
  ScratchDir dir;
  BlackWhitePair().WriteTo(dir, "p_b.bmp", "p_w.bmp");
  RunTool(dir, "bw2a \"p\"");
  // Mask of the grey column: ((200 * 3) - (40 * 3)) / 3 = 160.
  const std::vector<uint32_t> row = {0xff0000, 0x282828, 0x00ff00, 0x00ff00, 0, 0xa0a0a0, 0, 0};
  std::vector<uint32_t> rows = row;
  rows.insert(rows.end(), row.begin(), row.end());
  EXPECT_EQ(dir.Read("out/p.bmp"), WrittenBmp(8, rows));
}

TEST(PictureToolsTest, Bw2a3TakesSubfoldersAndKeepsTheWholePicture) {
  ScratchDir dir;
  BlackWhitePair().WriteTo(dir, "b/x.bmp", "w/x.bmp");
  RunTool(dir, "bw2a3 \"x.bmp\"");
  const Surface out = ReadBack(dir, "out/x.bmp");
  EXPECT_EQ(out.width, 12);
  EXPECT_EQ(out.height, 3);
  EXPECT_EQ(Hex({PixelAt(out, 6, 0), PixelAt(out, 7, 1), PixelAt(out, 8, 1), PixelAt(out, 1, 1)}),
            Hex({0xffffff, 0, 0xa0a0a0, 0xff0000}));
}

TEST(PictureToolsTest, Bw2a2TakesPlainWhiteAsTheBackdrop) {
  ScratchDir dir;
  // White pixels count as opaque, black ones as clear, grey 0x404040 as (765 - 192) / 3 = 191;
  // only clear rows at the top are trimmed.
  dir.Write("q_b.bmp", Bmp24(3, {0, 0xffffff, 0x404040, 0, 0, 0}));
  RunTool(dir, "bw2a2 \"q\"");
  EXPECT_EQ(dir.Read("out/q.bmp"), WrittenBmp(6, {0, 0xffffff, 0x404040, 0xffffff, 0, 0xbfbfbf, 0,
                                                  0, 0, 0xffffff, 0xffffff, 0xffffff}));
}

TEST(PictureToolsTest, CreatedummyDrawsTheNameOnWhite) {
  ScratchDir dir;
  RunTool(dir, "", "createdummy \"d.bmp\"");
  const Surface out = ReadBack(dir, "d.bmp");
  ASSERT_EQ(out.width, 640);
  ASSERT_EQ(out.height, 480);
  // Five characters 50 wide and 100 high from (0, 180), in black.
  EXPECT_EQ(Hex({PixelAt(out, 0, 179), PixelAt(out, 0, 180), PixelAt(out, 249, 279),
                 PixelAt(out, 250, 200), PixelAt(out, 10, 280)}),
            Hex({0xffffff, 0, 0, 0xffffff, 0xffffff}));
}

TEST(PictureToolsTest, Font2bmpDrawsFiftySevenCells) {
  ScratchDir dir;
  RunTool(dir, "font2bmp \"x\",4,3");
  const Surface out = ReadBack(dir, "testfont.bmp");
  ASSERT_EQ(out.width, 57 * 4);
  ASSERT_EQ(out.height, 3);
  // The first cell is a blank; every other one holds a character.
  EXPECT_EQ(Hex({PixelAt(out, 3, 2), PixelAt(out, 4, 0), PixelAt(out, 227, 2)}),
            Hex({0, 0xffffff, 0xffffff}));
}

TEST(PictureToolsTest, ConvgifCopiesIntoTheBackgroundWithoutMarking) {
  ScratchDir dir;
  dir.Write("g.bmp", Bmp24(2, {0x123456, 0x654321}));
  const ScriptRun run = RunTool(dir, "print 1:convgif \"g.bmp\"");
  const GraphicsState& graphics = run.engine().graphics;
  EXPECT_EQ(PixelAt(graphics.run.sprites.background.surface, 1, 0), 0x654321u);
  EXPECT_EQ(PixelAt(graphics.run.sprites.background.surface, 2, 0), 0u);
  EXPECT_EQ(graphics.run.dirty.right, 0);
}

TEST(PictureToolsTest, PanoramatestBendsTheColumnsTowardsTheEdges) {
  ScratchDir dir;
  // A red column 0, 27 rows high: at the edge the middle from row 26 is stretched over the whole
  // height, so its last red row lands on the top two rows; the centre column is not bent.
  dir.Write("r.bmp", Bmp24(1, std::vector<uint32_t>(27, 0xff0000)));
  const ScriptRun run =
      RunTool(dir, "lsp 1,\":c;r.bmp\",0,0:lsp 2,\":c;r.bmp\",320,0:print 1:panoramatest");
  const Surface& shown = run.test->platform.Presented();
  EXPECT_EQ(Hex({PixelAt(shown, 0, 0), PixelAt(shown, 0, 1), PixelAt(shown, 0, 2),
                 PixelAt(shown, 320, 26), PixelAt(shown, 320, 27)}),
            Hex({0xff0000, 0xff0000, 0, 0xff0000, 0}));
}

TEST(PictureToolsTest, NamesOutsideTheGameFolderAreRefused) {
  ScratchDir dir;
  for (const char* line :
       {"createdummy \"..\\dummy.bmp\"", "createdummy \"/tmp/vesk-dummy.bmp\""}) {
    const ScriptRun run = RunWithCellFont(dir, GameScript(line, ""));
    ASSERT_TRUE(run.error) << line;
    EXPECT_NE(run.ErrorMessage().find("ゲームのフォルダの外"), std::string::npos) << line;
  }
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(dir.Path()).parent_path() / "dummy.bmp"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/vesk-dummy.bmp"));
}

TEST(PictureToolsTest, AMissingSourceIsTheLoadingError) {
  ScratchDir dir;
  const ScriptRun run = RunWithCellFont(dir, GameScript("", "bmpcut \"none.bmp\",2,1"));
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorCaption(), "ロードエラー");
  EXPECT_EQ(run.ErrorMessage(), "ファイルnone.bmpを開けません。");
}

}  // namespace
