// The settings dialogs' slider track: its ends are the ends of the range.
#include "platform/slider_track.h"

#include <gtest/gtest.h>

namespace {

TEST(SliderTrack, TheEndsOfTheTrackAreTheEndsOfTheRange) {
  struct Case {
    float offset;
    int value;
  };
  // A 160-pixel track over 0..100: pixels 0..159.
  const Case cases[] = {{-30, 0}, {0, 0}, {1, 1}, {79.5f, 50}, {158, 99}, {159, 100}, {400, 100}};
  for (const Case& c : cases) EXPECT_EQ(SliderValueAt(c.offset, 160, 0, 100), c.value) << c.offset;
  EXPECT_EQ(SliderValueAt(159, 160, 30, 80), 80);
  EXPECT_EQ(SliderValueAt(50, 160, 5, 5), 5);
}

TEST(SliderTrack, TheThumbStaysInsideTheTrack) {
  EXPECT_EQ(SliderThumbOffset(0, 160, 12, 0, 100), 0);
  EXPECT_EQ(SliderThumbOffset(100, 160, 12, 0, 100), 148);
  EXPECT_EQ(SliderThumbOffset(500, 160, 12, 0, 100), 148);
  EXPECT_EQ(SliderThumbOffset(50, 160, 12, 0, 100), 74);
}

}  // namespace
