/*
 * Checks the conversion between calendar text, seconds since 1970 in UTC and calendar fields, then
 * the headless platform's clock and random numbers. Both depend only on what the test sets: a
 * start time plus the time slept, and a seed plus an offset.
 */
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.h"

namespace {

TEST(WallClock, CalendarTimesAreReadAsUtc) {
  struct Case {
    const char* text;
    // Empty where the text must be refused: another layout, a field out of range, or a moment
    // before 1970.
    std::optional<int64_t> seconds;
  } cases[] = {
      {"1970-01-01T00:00:00", 0},
      {"2001-02-03T04:05:06", HeadlessPlatform::kDefaultWallClockStart},
      {"2024-02-29T23:59:59", 1709251199},
      {"2023-02-29T00:00:00", std::nullopt},  // not a leap year
      {"2001-13-01T00:00:00", std::nullopt},
      {"2001-01-01T24:00:00", std::nullopt},
      {"1969-12-31T23:59:59", std::nullopt},
      {"2001-01-01 00:00:00", std::nullopt},
      {"2001-1-01T00:00:00", std::nullopt},
      {"2001-01-01T00:00:0x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCalendarTime(c.text), c.seconds) << c.text;
}

TEST(WallClock, UtcCalendarTimeSplitsTheSeconds) {
  const CalendarTime t = UtcCalendarTime(1709251199);
  EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
            std::vector<int>({2024, 2, 29, 23, 59, 59}));
}

TEST(WallClock, HeadlessClockStartsAtItsStartAndMovesWithVirtualTime) {
  HeadlessPlatform platform;
  EXPECT_EQ(platform.WallClockMs(), HeadlessPlatform::kDefaultWallClockStart * 1000);
  platform.SetWallClockStart(*ParseCalendarTime("2027-01-31T23:59:59"));
  // One and a half seconds carry the clock over midnight into the next month; the division by 1000
  // below drops the remaining half second.
  platform.Sleep(1500);
  const CalendarTime t = platform.LocalTime(platform.WallClockMs() / 1000);
  EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
            std::vector<int>({2027, 2, 1, 0, 0, 0}));
}

// The C standard's sample generator, whose first numbers from seed 1 are well known.
TEST(WallClock, HeadlessRandomNumbersAreThePortableGeneratorsPlusTheOffset) {
  HeadlessPlatform platform;
  platform.SeedRandom(1);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(platform.NextRandom());
  EXPECT_EQ(drawn, std::vector<int32_t>({16838, 5758, 10113, 17515}));
  // Set before seeding, the offset turns seed 0 into 1, so the first number drawn is again 16838.
  platform.SetSeedOffset(1);
  platform.SeedRandom(0);
  EXPECT_EQ(platform.NextRandom(), 16838);
}

}  // namespace
