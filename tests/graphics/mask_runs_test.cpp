// Run lengths of alpha masks: the spans each row is cut into, drawing through them against the
// mul-table formulas (cells, clipping, alpha), and the commands that change a sprite's pixels
// after it was drawn.
#include "graphics/mask_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/blend.h"
#include "graphics/compose.h"
#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// A one-cell picture whose visible half has the given colour and whose mask half (every byte)
// has the given mask bytes, one row per entry.
Surface MaskedPicture(const std::vector<std::vector<uint8_t>>& masks, uint32_t colourSeed = 1) {
  const int width = static_cast<int>(masks[0].size());
  Surface picture = MakeSurface(2 * width, static_cast<int>(masks.size()));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        picture.Row(y)[3 * x + c] = static_cast<uint8_t>(colourSeed * (x * 31 + y * 17 + c * 5));
        picture.Row(y)[3 * (width + x) + c] = masks[y][x];
      }
  return picture;
}

// "T12 V3 O20": each run of the row by kind and length.
std::string Describe(const MaskRuns& runs, int row) {
  std::string text;
  int next = 0;
  for (uint32_t i = runs.rowStarts[row]; i < runs.rowStarts[row + 1]; ++i) {
    const MaskRun& run = runs.runs[i];
    EXPECT_EQ(run.start, next) << "runs leave no gap";
    next = run.start + run.length;
    if (!text.empty()) text += ' ';
    text += "TOV"[static_cast<int>(run.kind)] + std::to_string(run.length);
  }
  return text;
}

std::vector<uint8_t> Spans(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<uint8_t> row;
  for (const auto& [value, count] : spans) row.insert(row.end(), count, value);
  return row;
}

struct RowCase {
  const char* name;
  std::vector<uint8_t> mask;
  const char* runs;
};

class MaskRunRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(MaskRunRowTest, CutsTheRowIntoSpans) {
  const MaskRuns runs = MakeMaskRuns(MaskedPicture({GetParam().mask}), 1);
  EXPECT_EQ(Describe(runs, 0), GetParam().runs);
  // The packed bytes of the varying spans are the mask bytes, in order.
  for (const MaskRun& run : runs.runs) {
    if (run.kind != MaskSpan::Varying) continue;
    for (int i = 0; i < run.length; ++i)
      ASSERT_EQ(runs.plane[run.plane + i], GetParam().mask[run.start + i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MaskRunRowTest,
    testing::Values(RowCase{"transparent", Spans({{255, 40}}), "T40"},
                    RowCase{"opaque", Spans({{0, 40}}), "O40"},
                    RowCase{"soft_edge", Spans({{255, 30}, {128, 8}, {0, 30}}), "T30 V8 O30"},
                    // A flat span shorter than 16 pixels is blended with what lies around it.
                    RowCase{"short_hole", Spans({{0, 20}, {255, 5}, {0, 20}}), "O20 V5 O20"},
                    RowCase{"short_flats_join",
                            Spans({{9, 3}, {0, 4}, {255, 15}, {9, 3}, {255, 16}}), "V25 T16"},
                    // A row that is one short flat span stays flat.
                    RowCase{"narrow", Spans({{255, 10}}), "T10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskRunsTest, AKeyedRowIsCutAtItsKeyColour) {
  // 20 key pixels, 3 others, 20 key pixels, 16 others.
  std::vector<uint32_t> row(59, 0x123456);
  std::fill_n(row.begin(), 20, 0xfefefe);
  std::fill_n(row.begin() + 23, 20, 0xfefefe);
  const MaskRuns runs = MakeKeyRuns(Picture24(59, row), 1, 0xfefefe);
  EXPECT_EQ(Describe(runs, 0), "T20 V3 T20 O16");
  EXPECT_EQ(std::vector<uint8_t>(runs.plane.begin(), runs.plane.end()),
            (std::vector<uint8_t>{0, 0, 0}));
}

// Rows of a three-cell picture 40 pixels wide: cell k's rows differ, so a drawing of the wrong
// cell or row shows.
std::vector<std::vector<uint8_t>> CellMasks(int cell) {
  std::vector<std::vector<uint8_t>> rows;
  for (int y = 0; y < 6; ++y) {
    std::vector<uint8_t> row(40);
    for (int x = 0; x < 40; ++x) {
      const int band = (x + 7 * y + 11 * cell) % 40;
      row[x] = band < 18 ? 255 : band < 24 ? static_cast<uint8_t>(band * 10 + y) : 0;
    }
    rows.push_back(row);
  }
  return rows;
}

struct DrawCase {
  const char* name;
  bool keyed;  // a keyed picture (key where CellMasks is 255) instead of an alpha-masked one
  int cell, alpha;
  int x, y;       // where the cell is drawn
  ClipRect clip;  // destination pixels drawn
};

class MaskRunDrawTest : public testing::TestWithParam<DrawCase> {};

// Three cells of 40 x 6 visible pixels, their colour bytes never three equal ones.
SpriteSlot ThreeCells(bool keyed) {
  constexpr uint8_t kKey = 254;
  const int cellWidth = keyed ? 40 : 80;
  SpriteSlot slot;
  slot.surface = MakeSurface(3 * cellWidth, 6);
  for (int cell = 0; cell < 3; ++cell)
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 40; ++x)
        for (int b = 0; b < 3; ++b) {
          uint8_t* pixel = slot.surface.Row(y) + 3 * (cell * cellWidth + x) + b;
          const uint8_t m = CellMasks(cell)[y][x];
          pixel[0] =
              keyed && m == 255 ? kKey : static_cast<uint8_t>(x * 29 + y * 13 + b * 70 + cell * 50);
          if (!keyed) pixel[3 * 40] = m;
        }
  slot.transparencyMode = keyed ? TransparencyMode::GivenKey : TransparencyMode::AlphaMask;
  slot.keyRed = slot.keyGreen = slot.keyBlue = kKey;
  slot.cellCount = 3;
  return slot;
}

TEST_P(MaskRunDrawTest, GivesTheFormulaAtEveryPixel) {
  const DrawCase& c = GetParam();
  SpriteSlot slot = ThreeCells(c.keyed);
  slot.currentCell = c.cell;
  slot.alpha = c.alpha;
  Surface destination = MakeSurface(64, 12);
  for (size_t i = 0; i < destination.pixels.size(); ++i)
    destination.pixels[i] = static_cast<uint8_t>(i * 7);
  const Surface before = destination;
  BlitSlot(slot, destination, c.clip, c.x, c.y, 64, 12);
  const int cellWidth = CellWidth(slot);
  for (int y = 0; y < destination.height; ++y)
    for (int x = 0; x < destination.width; ++x) {
      const int sx = x - c.x, sy = y - c.y;
      const bool drawn = x >= c.clip.left && x <= c.clip.right && y >= c.clip.top &&
                         y <= c.clip.bottom && sx >= 0 && sx < 40 && sy >= 0 && sy < 6;
      for (int b = 0; b < 3; ++b) {
        const int d = before.Row(y)[3 * x + b];
        int expected = d;
        if (drawn) {
          int m = CellMasks(c.cell)[sy][sx];
          if (c.keyed && m != 255) m = 0;
          const int s = slot.surface.Row(sy)[3 * (c.cell * cellWidth + sx) + b];
          const int op = c.alpha == kAlphaNotSet ? 255 - m : mul(255 - m, c.alpha);
          expected = mul(s, op) + mul(d, 255 - op);
        }
        ASSERT_EQ(destination.Row(y)[3 * x + b], expected) << "x " << x << " y " << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, MaskRunDrawTest,
    testing::Values(DrawCase{"whole_first_cell", false, 0, kAlphaNotSet, 2, 3, {0, 0, 63, 11}},
                    DrawCase{"last_cell_with_alpha", false, 2, 100, 2, 3, {0, 0, 63, 11}},
                    DrawCase{"full_alpha", false, 1, 255, 2, 3, {0, 0, 63, 11}},
                    DrawCase{"no_alpha_at_all", false, 1, 0, 2, 3, {0, 0, 63, 11}},
                    // Clip edges fall inside spans of every kind.
                    DrawCase{"clipped_inside_spans", false, 1, kAlphaNotSet, 2, 3, {9, 4, 33, 7}},
                    DrawCase{"clipped_with_alpha", false, 2, 60, 2, 3, {5, 5, 20, 5}},
                    DrawCase{
                        "off_the_left_and_top", false, 0, kAlphaNotSet, -13, -2, {0, 0, 63, 11}},
                    DrawCase{"off_the_right_and_bottom", false, 1, 77, 40, 9, {0, 0, 63, 11}},
                    DrawCase{"keyed", true, 1, kAlphaNotSet, 2, 3, {0, 0, 63, 11}},
                    DrawCase{"keyed_with_alpha", true, 2, 140, 2, 3, {0, 0, 63, 11}},
                    DrawCase{"keyed_clipped", true, 0, kAlphaNotSet, -5, 2, {7, 3, 30, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskRunsTest, ANewPictureInTheSlotIsNoticedWithoutBeingTold) {
  SpriteSlot slot = SlotOf(MaskedPicture({Spans({{255, 20}})}), TransparencyMode::AlphaMask);
  Surface destination = Filled(20, 1, 0x000000);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 20, 1);
  EXPECT_EQ(PixelAt(destination, 0, 0), 0u);
  slot.surface = MaskedPicture({Spans({{0, 24}})});
  BlitSlot(slot, destination, std::nullopt, 0, 0, 20, 1);
  EXPECT_EQ(PixelAt(destination, 5, 0), PixelAt(slot.surface, 5, 0));
}

TEST(MaskRunsTest, PixelsWrittenInPlaceAreDrawnOnceTold) {
  SpriteSlot slot = SlotOf(MaskedPicture({Spans({{255, 20}})}), TransparencyMode::AlphaMask);
  Surface destination = Filled(20, 1, 0x000000);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 20, 1);
  std::fill_n(slot.surface.Row(0) + 3 * 20, 3 * 20, 0);  // the whole mask opaque
  PixelsChanged(slot);
  BlitSlot(slot, destination, std::nullopt, 0, 0, 20, 1);
  EXPECT_EQ(PixelAt(destination, 5, 0), PixelAt(slot.surface, 5, 0));
}

// A sprite drawn, then changed by a command, then drawn again shows the same pixels as one
// composed from scratch.
struct WriterCase {
  const char* name;
  const char* picture;  // at first nothing of it shows
  const char* change;
};

class SpriteWriterTest : public testing::TestWithParam<WriterCase> {};

TEST_P(SpriteWriterTest, RedrawMatchesAFreshComposition) {
  ScratchDir dir;
  // Colour 0x336699 everywhere, the mask transparent (white): nothing shows at first.
  std::vector<uint32_t> hidden(2 * 32 * 8, 0xffffff);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) hidden[y * 64 + x] = 0x336699;
  dir.Write("hidden.bmp", Bmp24(64, hidden));
  std::vector<uint32_t> shown(2 * 32 * 8, 0x000000);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) shown[y * 64 + x] = 0xc08040;
  dir.Write("shown.bmp", Bmp24(64, shown));
  dir.Write("keyed.bmp", Bmp24(32, std::vector<uint32_t>(32 * 8, 0x336699)));
  ScriptRun run = RunScriptIn(dir, std::string("*define\ngame\n*start\nbg white,1\n") + "lsp 1,\"" +
                                       GetParam().picture + "\",4,4\nprint 1\n" +
                                       GetParam().change + "\nprint 1\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  Engine& engine = run.engine();
  const Surface drawn = engine.graphics.run.scene;
  PixelsChanged(engine.graphics.run.sprites.sprites[1].slot);
  Compose(engine, nullptr);
  EXPECT_EQ(Pixels(drawn), Pixels(engine.graphics.run.scene));
  EXPECT_NE(PixelAt(drawn, 10, 6), 0xffffffu) << "the change shows";
}

INSTANTIATE_TEST_SUITE_P(Writers, SpriteWriterTest,
                         testing::Values(
                             // Recolours the key-coloured pixels and makes their mask opaque.
                             WriterCase{"rgb_gradation", ":a;hidden.bmp",
                                        "sp_rgb_gradation 1,255,0,0,0,0,255,51,102,153,0"},
                             // Key-coloured pixels recoloured: they show.
                             WriterCase{"rgb_gradation_of_a_key", ":#336699;keyed.bmp",
                                        "sp_rgb_gradation 1,255,0,0,0,0,255,51,102,153,0"},
                             // Another picture of the same size in the same sprite.
                             WriterCase{"same_size_picture", ":a;hidden.bmp",
                                        "lsp 1,\":a;shown.bmp\",4,4"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
