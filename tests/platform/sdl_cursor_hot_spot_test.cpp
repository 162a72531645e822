/*
 * Checks how the hot spot of a mouse pointer is found in the raw bytes of a cursor file. Each case
 * builds a small directory in memory, with a chosen type, entries and entry count, and asks
 * CursorHotSpot for the point that belongs to a picture of a given size. Input that is no usable
 * cursor must give 0, 0.
 */
#include "platform/sdl/cursor_hot_spot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Entry {
  int width, height;  // 256 is stored as 0
  int hotX, hotY;
};

// Appends the low 16 bits, lowest byte first: 500 is 0x1F4 and becomes F4 01.
void PutWord(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8 & 0xff));
}

// A cursor directory (no image data is needed for the hot spot).
std::string Directory(int type, const std::vector<Entry>& entries, int count = -1) {
  std::string out;
  PutWord(out, 0);
  PutWord(out, type);
  // A negative count means the true number of entries; another value lets a case claim more
  // entries than it holds.
  PutWord(out, count < 0 ? static_cast<int>(entries.size()) : count);
  for (const Entry& e : entries) {
    // Masking to one byte turns 256 into the stored 0. With the padding and the two words, each
    // entry takes 16 bytes after a 6-byte header.
    out.push_back(static_cast<char>(e.width & 0xff));
    out.push_back(static_cast<char>(e.height & 0xff));
    out.append(2, '\0');
    PutWord(out, e.hotX);
    PutWord(out, e.hotY);
    out.append(8, '\0');
  }
  return out;
}

struct HotSpotCase {
  const char* name;
  std::string bytes;
  int width, height;
  HotSpot expected;
};

class CursorHotSpotTest : public testing::TestWithParam<HotSpotCase> {};

TEST_P(CursorHotSpotTest, ReadsTheEntryOfThePictureSize) {
  const HotSpotCase& c = GetParam();
  const HotSpot hot = CursorHotSpot(c.bytes, c.width, c.height);
  EXPECT_EQ(hot.x, c.expected.x);
  EXPECT_EQ(hot.y, c.expected.y);
}

// Cutting the directory to 12 bytes keeps the header and six bytes of the entry, which ends before
// the vertical hot spot, so 0, 0 is expected. The lambda makes each name part of the test's name,
// so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, CursorHotSpotTest,
    testing::Values(
        HotSpotCase{"OneEntry", Directory(2, {{32, 32, 5, 7}}), 32, 32, {5, 7}},
        HotSpotCase{"EntryOfTheDecodedSize",
                    Directory(2, {{16, 16, 1, 2}, {48, 48, 20, 30}, {32, 32, 9, 9}}),
                    48,
                    48,
                    {20, 30}},
        HotSpotCase{"ZeroSideMeans256",
                    Directory(2, {{16, 16, 1, 1}, {256, 256, 128, 100}}),
                    256,
                    256,
                    {128, 100}},
        HotSpotCase{"NoEntryOfThatSizeTakesTheFirst",
                    Directory(2, {{16, 16, 3, 4}, {24, 24, 9, 9}}),
                    64,
                    64,
                    {3, 4}},
        // A hot spot beyond the picture would make no pointer at all: kept inside.
        HotSpotCase{
            "OutsideThePictureIsClamped", Directory(2, {{16, 16, 40, 16}}), 16, 16, {15, 15}},
        // Icons, pictures and broken directories have their hot spot at the top-left.
        HotSpotCase{"IconFile", Directory(1, {{32, 32, 5, 7}}), 32, 32, {0, 0}},
        HotSpotCase{"BmpPicture", std::string("BM\x46\0\0\0\0\0", 8), 4, 4, {0, 0}},
        HotSpotCase{"EmptyFile", std::string(), 4, 4, {0, 0}},
        HotSpotCase{"CountBeyondTheBytes", Directory(2, {{8, 8, 2, 3}}, 500), 8, 8, {2, 3}},
        HotSpotCase{"NoEntries", Directory(2, {}), 8, 8, {0, 0}},
        HotSpotCase{"TruncatedEntry", Directory(2, {{8, 8, 2, 3}}).substr(0, 12), 8, 8, {0, 0}}),
    [](const testing::TestParamInfo<HotSpotCase>& info) { return std::string(info.param.name); });

}  // namespace
