/*
 * Checks that mul(a, b) is a * b / 255 rounded down for every pair of byte values: 200 x 100 gives
 * 78, as 20000 / 255 is 78.4.
 */
#include <gtest/gtest.h>

#include "graphics/blend.h"

namespace {

TEST(MulTableTest, KnownValues) {
  struct Case {
    int a, b, expected;
  };
  const Case cases[] = {{255, 255, 255}, {128, 255, 128}, {1, 254, 0},    {0, 200, 0},
                        {254, 254, 253}, {128, 128, 64},  {200, 100, 78}, {255, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(mul(c.a, c.b), c.expected) << c.a << " x " << c.b;
}

TEST(MulTableTest, SymmetricTruncatedDivision) {
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      // ASSERT ends the sweep at the first wrong pair.
      ASSERT_EQ(mul(a, b), a * b / 255);
      ASSERT_EQ(mul(a, b), mul(b, a));
    }
}

}  // namespace
