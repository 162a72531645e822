// The system font renderer over the installed Japanese faces: monochrome white glyphs inside
// their cell, bold heavier, Mincho names on a Mincho face, vertical writing turning the long
// vowel mark, and the fixed-pitch face list.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/encoding.h"

namespace {

// Text is drawn by the system font renderer onto a fresh surface and reduced to a pixel count, a
// bounding box and a black-or-white flag. Render performs both steps, and the tests compare its
// figures with the cell size or with each other instead of with stored pictures. The results
// depend on the Japanese fonts installed on the machine.
struct Ink {
  int count = 0;
  // Minimums start above any coordinate and maximums below, so the first inked pixel sets all
  // four. A blank surface keeps maxX at -1 and would pass an upper bound, which is why some tests
  // also check count.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  bool onlyBlackOrWhite = true;
};

Ink Measure(const Surface& s) {
  Ink ink;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const uint8_t* p = s.Row(y) + 3 * x;
      if (p[0] != p[1] || p[1] != p[2] || (p[0] != 0 && p[0] != 255)) ink.onlyBlackOrWhite = false;
      if (!p[0]) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  return ink;
}

Ink Render(const std::string& utf8, const std::string& face, bool bold, int x = 0) {
  // Created on the first call and shared by all later ones.
  static auto renderer = CreateSystemFontRenderer();
  Surface s = MakeSurface(128, 128);
  // The width is that of a half-width letter, so a full-width character fills 2 * 39 = 78 pixels.
  // The 128-pixel surface leaves room for ink that runs past the cell to be noticed.
  renderer->Draw(s, x, 0, Utf8ToSjis(utf8), FontRequest{Utf8ToSjis(face), 78, 39, bold});
  return Measure(s);
}

TEST(SystemFontTest, DrawsMonochromeGlyphInsideItsCell) {
  Ink ink = Render("あ", "ＭＳ ゴシック", false);
  EXPECT_GT(ink.count, 200);
  EXPECT_TRUE(ink.onlyBlackOrWhite);
  EXPECT_GE(ink.minX, 0);
  EXPECT_LT(ink.maxX, 78);
  EXPECT_LT(ink.maxY, 78);
}

TEST(SystemFontTest, BoldCoversMore) {
  EXPECT_GT(Render("漢", "ＭＳ ゴシック", true).count, Render("漢", "ＭＳ ゴシック", false).count);
}

TEST(SystemFontTest, MinchoNameSelectsAnotherFace) {
  EXPECT_NE(Render("永", "ＭＳ 明朝", false).count, Render("永", "ＭＳ ゴシック", false).count);
  EXPECT_EQ(Render("永", "ＭＳ 明朝", false).count, Render("永", "IPAMincho", false).count);
}

TEST(SystemFontTest, TwoAsciiLettersShareOneCell) {
  Ink ink = Render("ll", "", false);
  EXPECT_GT(ink.count, 0);
  EXPECT_LT(ink.maxX, 78);
  EXPECT_GT(ink.maxX, 39);  // the second letter lies in the right half
}

TEST(SystemFontTest, VerticalFaceTurnsTheLongVowelMark) {
  Ink flat = Render("ー", "ＭＳ ゴシック", false);
  EXPECT_GT(flat.maxX - flat.minX, flat.maxY - flat.minY);
  // Vertical drawing starts from the right edge: with x = 78 the ink must land in columns 0 to 77.
  Ink turned = Render("ー", "@ＭＳ ゴシック", false, 78);
  EXPECT_GT(turned.maxY - turned.minY, turned.maxX - turned.minX);
  EXPECT_GE(turned.minX, 0);
  EXPECT_LT(turned.maxX, 78);
}

TEST(SystemFontTest, ListsTheInstalledFixedPitchGothic) {
  const auto faces = FixedPitchJapaneseFaces();
  EXPECT_NE(std::find(faces.begin(), faces.end(), Utf8ToSjis("IPAゴシック")), faces.end());
  // The proportional face of the same family must be left out.
  EXPECT_EQ(std::find(faces.begin(), faces.end(), Utf8ToSjis("IPA Pゴシック")), faces.end());
}

}  // namespace
