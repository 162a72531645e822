// SPB: hand-built streams for the decoder's rules, and round trips of the authoring tool's
// compressor through the engine's decoder.
#include "graphics/spb.h"

#include <gtest/gtest.h>

#include <random>

#include "bit_writer.h"
#include "spb_encode.h"

namespace {

// A group with bit width n and its four fields (n = 8: raw values).
struct Group {
  // 0 repeats the previous value four times, 1 to 7 store differences in that many bits, and 8
  // stores whole values.
  int n;
  std::array<uint32_t, 4> fields = {};
};

// Writes the width code, then the fields. Width 0 is 000, widths 3 to 8 are 001 to 110, and 111
// starts the four-bit codes 1110 for width 1 and 1111 for width 2.
void PutGroup(BitWriter& out, const Group& g) {
  if (g.n == 0)
    out.Put(0, 3);
  else if (g.n <= 2)
    out.Put(0b1110 | (g.n - 1), 4);
  else
    out.Put(g.n - 2, 3);
  // A group of width 0 is its code alone; its fields are not written.
  if (g.n > 0)
    for (uint32_t f : g.fields) out.Put(f, g.n);
}

// The first value is stored whole in 8 bits, and the groups give the values after it.
struct Plane {
  uint32_t first;
  std::vector<Group> groups;
};

// The planes follow the two 16-bit sizes one after another without byte alignment, so a decoder
// that misreads one plane misreads those behind it.
std::string Stream(int width, int height, const std::array<Plane, 3>& planes) {
  BitWriter out;
  out.Put(width, 16);
  out.Put(height, 16);
  for (const Plane& plane : planes) {
    out.Put(plane.first, 8);
    for (const Group& g : plane.groups) PutGroup(out, g);
  }
  return out.Finish();
}

// The values of one plane in scan order.
std::vector<int> PlaneValues(const Surface& s, int plane,
                             const std::vector<std::pair<int, int>>& at) {
  std::vector<int> values;
  // A pixel takes three bytes, and the plane number selects one of them.
  for (auto [x, y] : at) values.push_back(s.Row(y)[3 * x + plane]);
  return values;
}

// The first value already fills the single pixel, yet a group follows in each plane. The decoder
// must read past it, or the next plane would start inside it.
TEST(SpbDecodeTest, OneByOneReadsOneUnstoredGroupPerPlane) {
  const Group raw{8, {1, 2, 3, 4}};
  const auto s = SpbDecode(Stream(1, 1, {Plane{10, {raw}}, Plane{20, {raw}}, Plane{30, {raw}}}));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->width, 1);
  EXPECT_EQ(s->Row(0)[0], 10);
  EXPECT_EQ(s->Row(0)[1], 20);
  EXPECT_EQ(s->Row(0)[2], 30);
}

// The first row runs left to right and the second right to left. Six pixels need the first value
// and five more, so the second group supplies only its 5 and the three 99s are dropped.
TEST(SpbDecodeTest, ThreeByTwoScansBoustrophedon) {
  const Plane order{0, {Group{8, {1, 2, 3, 4}}, Group{8, {5, 99, 99, 99}}}};
  const Plane flat{7, {Group{0}, Group{0}}};
  const auto s = SpbDecode(Stream(3, 2, {order, flat, flat}));
  ASSERT_TRUE(s);
  EXPECT_EQ(PlaneValues(*s, 0, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}),
            (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(PlaneValues(*s, 1, {{0, 0}, {2, 1}, {0, 1}}), (std::vector<int>{7, 7, 7}));
}

// An odd code v adds (v + 1) / 2 and an even one subtracts v / 2. With width 7, 127 takes 100 to
// 164 and 126 takes it down by 63 to 101. With width 3, 255 plus one wraps to 0.
TEST(SpbDecodeTest, BitWidthsAndDifferences) {
  struct Case {
    const char* what;
    uint32_t first;
    Group group;
    std::vector<int> expected;  // pixels 1-4 of a 5 × 1 picture
  };
  const Case cases[] = {
      {"k 0 repeats", 50, {0}, {50, 50, 50, 50}},
      {"n 1: bit 1 adds one", 50, {1, {1, 0, 1, 1}}, {51, 51, 52, 53}},
      {"n 2: 0 1 2 3 give +0 +1 -1 +2", 50, {2, {0, 1, 2, 3}}, {50, 51, 50, 52}},
      {"n 3 wraps modulo 256", 255, {3, {1, 1, 2, 2}}, {0, 1, 0, 255}},
      {"n 8 stores raw bytes", 50, {8, {9, 200, 0, 255}}, {9, 200, 0, 255}},
      {"n 7 widest difference", 100, {7, {127, 126, 0, 0}}, {164, 101, 101, 101}},
  };
  for (const Case& c : cases) {
    const Plane plane{c.first, {c.group}};
    const auto s = SpbDecode(Stream(5, 1, {plane, plane, plane}));
    ASSERT_TRUE(s) << c.what;
    // Reads the last plane, which comes out right only if the two before it were consumed to the
    // exact bit.
    EXPECT_EQ(PlaneValues(*s, 2, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}), c.expected) << c.what;
  }
}

TEST(SpbDecodeTest, EmptyShortAndTruncatedStreams) {
  // A picture without width is a valid, empty result, unlike the missing header and the 65535 ×
  // 65535 size below, which give no result.
  const auto empty = SpbDecode(Stream(0, 5, {}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Empty());
  EXPECT_FALSE(SpbDecode(""));
  EXPECT_FALSE(SpbDecode(std::string_view("\xff\xff\xff\xff\0\0", 6)));
  // Cut a valid stream short: the rest reads as one bits; decoding stays inside the picture.
  std::mt19937 random(5);
  Surface picture = MakeSurface(40, 30);
  for (auto& b : picture.pixels) b = random() % 256;
  const std::string stream = SpbEncode(picture);
  const auto cut = SpbDecode(stream.substr(0, stream.size() * 3 / 4));
  ASSERT_TRUE(cut);
  // Only the size is checked, since the pixels past the cut are not those of the picture.
  EXPECT_EQ(cut->width, 40);
}

// The smooth picture rises steadily along rows and columns with noise of 0 to 2, so neighbours
// differ little; the other is pure noise. The cast wraps values modulo 256.
Surface TestPicture(int width, int height, unsigned seed, bool smooth) {
  std::mt19937 random(seed);
  Surface s = MakeSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int p = 0; p < 3; ++p)
        s.Row(y)[3 * x + p] =
            static_cast<uint8_t>(smooth ? x * (p + 1) + y * 3 + random() % 3 : random());
  return s;
}

// Compares row by row over 3 × width bytes, so anything a row might hold beyond its pixels does
// not count.
bool SamePixels(const Surface& a, const Surface& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    if (!std::equal(a.Row(y), a.Row(y) + 3 * a.width, b.Row(y))) return false;
  return true;
}

// After the first pixel these sizes leave counts with each remainder modulo 4, so full and partly
// used last groups both occur. For example, 5 × 5 leaves 24 and 2 × 2 leaves 3.
TEST(SpbDecodeTest, CompressorRoundTripsOddSizes) {
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 7},   {7, 1},   {3, 2}, {2, 3},
                                       {5, 5}, {64, 33}, {101, 3}, {2, 2}};
  unsigned seed = 0;
  for (auto [w, h] : sizes) {
    for (bool smooth : {false, true}) {
      // The seed grows with each picture, so no two use the same random sequence.
      const Surface picture = TestPicture(w, h, ++seed, smooth);
      const std::string stream = SpbEncode(picture);
      const auto decoded = SpbDecode(stream);
      ASSERT_TRUE(decoded) << w << "x" << h;
      EXPECT_TRUE(SamePixels(*decoded, picture)) << w << "x" << h << " smooth " << smooth;
    }
  }
  const Surface smooth = TestPicture(200, 100, 1, true);
  // Size is checked on the smooth picture alone, as noise has no small differences to save bits
  // on.
  EXPECT_LT(SpbEncode(smooth).size(), smooth.pixels.size() / 2);
}

}  // namespace
