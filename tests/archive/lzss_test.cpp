// LZSS: hand-built streams for the decoder's edge cases, and round trips of the authoring
// tool's compressor through the engine's decoder.
#include "archive/lzss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "bit_writer.h"
#include "lzss_encode.h"

namespace {

// A literal, or a copy from the window. The stored length counts from two: 0 copies 2 bytes and 15
// copies 17.
struct Token {
  bool literal;
  uint32_t byte = 0;  // literal byte, or window position
  uint32_t length = 0;
};

// Writes a flag bit for each token, then 8 bits of literal or position, and 4 more bits of length
// for a copy. A literal thus takes 9 bits and a copy 13.
std::string Stream(std::initializer_list<Token> tokens, int extraZeroBits = 0) {
  BitWriter out;
  for (const Token& t : tokens) {
    out.Put(t.literal ? 1 : 0, 1);
    out.Put(t.byte, 8);
    if (!t.literal) out.Put(t.length, 4);
  }
  if (extraZeroBits) out.Put(0, extraZeroBits);
  return out.Finish();
}

struct HandCase {
  const char* what;
  std::string stream;
  std::string expected;
};

// Output enters the window at position 239. After 'A', a copy from 239 of length 0 reads the 'A',
// writes it to 240 and reads it back from there, giving "AAA". Likewise 'a', 'b' and a copy of 4 +
// 2 = 6 bytes give four pairs. Seven spare bits are too few for a 13-bit copy, and one byte is too
// short for a 9-bit literal.
TEST(LzssDecodeTest, HandBuiltStreams) {
  const HandCase cases[] = {
      {"packed length 0", "", ""},
      {"copy reads back what it has just written", Stream({{true, 'A'}, {false, 239, 0}}), "AAA"},
      {"7 leftover zero bits cannot complete a copy", Stream({{true, 0xff}}, 7), "\xff"},
      {"the window starts as spaces", Stream({{false, 0, 15}}), std::string(17, ' ')},
      {"copy wraps around the window end", Stream({{false, 237, 1}}), "   "},
      {"a token cut short is dropped", Stream({{true, 'x'}}).substr(0, 1), ""},
      {"overlapping run of two", Stream({{true, 'a'}, {true, 'b'}, {false, 239, 4}}), "abababab"},
  };
  for (const HandCase& c : cases) EXPECT_EQ(LzssDecode(c.stream), c.expected) << c.what;
}

// The fixed seed gives the same bytes on each run. The values run from 0 to alphabet - 1, so a
// small alphabet makes matches likely.
std::string RandomBytes(size_t n, int alphabet, unsigned seed) {
  std::mt19937 random(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random() % alphabet);
  return s;
}

// Data with matches at every distance up to and just past the window.
std::string FarRepeats() {
  // The 300 starting bytes are needed for the largest distance, 300, which otherwise would index
  // before the start of the string.
  std::string s = RandomBytes(300, 256, 7);
  for (int distance : {256, 255, 200, 17, 1, 257, 300})
    for (int i = 0; i < 40; ++i) s += s[s.size() - distance];
  return s;
}

// Repeats of 1 to 9 bytes, so that copies reach back less than a word, between random bytes.
std::string ShortPeriods() {
  std::string s;
  for (int period = 1; period <= 9; ++period) {
    const std::string seed = RandomBytes(static_cast<size_t>(period), 256, 10 + period);
    // The random bytes separate one run from the next.
    s += RandomBytes(20, 256, 20 + period);
    for (int i = 0; i < 60; ++i) s += seed[static_cast<size_t>(i % period)];
  }
  return s;
}

struct RoundTrip {
  const char* what;
  std::string data;
};

std::vector<RoundTrip> RoundTrips() {
  std::string text;
  // Neighbouring lines share all but the number, while a whole line recurs only after 97 lines,
  // far beyond the 256 positions that a copy can name.
  for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i % 97) + " of the script\n";
  return {
      {"empty", ""},
      {"one byte", "q"},
      {"spaces like the initial window", std::string(1000, ' ')},
      {"random bytes", RandomBytes(100000, 256, 1)},
      {"few symbols", RandomBytes(100000, 3, 2)},
      {"zeros longer than the window", std::string(70000, '\0')},
      {"text", text},
      {"far repeats", FarRepeats()},
      {"short periods", ShortPeriods()},
  };
}

TEST(LzssDecodeTest, CompressorRoundTrips) {
  for (const RoundTrip& c : RoundTrips()) {
    const std::string packed = LzssEncode(c.data);
    EXPECT_EQ(LzssDecode(packed), c.data) << c.what;
  }
  // A copy yields at most 17 bytes for 13 bits, so 70000 zeros need about 6700 bytes at best. The
  // limit of 7000 is met only if nearly all copies have full length.
  EXPECT_LT(LzssEncode(std::string(70000, '\0')).size(), 70000u / 10);
}

// Decodes the same stream in pieces; the decoder must carry unfinished tokens and its window from
// one Feed to the next.
TEST(LzssDecodeTest, InputInPiecesDecodesLikeTheWhole) {
  const std::string data = FarRepeats() + ShortPeriods() + RandomBytes(5000, 4, 3);
  const std::string packed = LzssEncode(data);
  // A token of 9 or 13 bits does not fit in one byte, so the small pieces split tokens between
  // calls.
  for (size_t piece : {1, 2, 3, 7, 64}) {
    LzssDecoder decoder;
    std::string out;
    for (size_t at = 0; at < packed.size(); at += piece) {
      const std::string_view part = std::string_view(packed).substr(at, piece);
      decoder.Feed({reinterpret_cast<const uint8_t*>(part.data()), part.size()});
      // Taking the output now and then must not disturb the window.
      if ((at / piece) % 2 == 0) {
        // Pending must be copied out before Take discards it.
        out += decoder.Pending();
        decoder.Take();
      }
    }
    // Collects what the last rounds left untaken.
    out += decoder.Pending();
    EXPECT_EQ(out, data) << piece;
  }
}

TEST(LzssDecodeTest, MemoryFormStopsAtItsLimit) {
  const std::string data = RandomBytes(5000, 5, 4);
  // The limit applies to the unpacked bytes, and the result is the exact prefix, not an error.
  EXPECT_EQ(LzssDecode(LzssEncode(data), 1234), data.substr(0, 1234));
}

TEST(LzssDecodeTest, FileFormReadsOnlyThePackedLengthAndWritesEverything) {
  const std::string data = FarRepeats();
  const std::string packed = LzssEncode(data);
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(in && out);
  // Placed behind the packed data; if the decoder read on past the given length, these bytes would
  // add to the output.
  const std::string garbage = "\xff\xff\xff\xff";
  std::fwrite(packed.data(), 1, packed.size(), in);
  std::fwrite(garbage.data(), 1, garbage.size(), in);
  std::rewind(in);
  // The declared unpacked length plays no part: the whole stream is written.
  ASSERT_TRUE(LzssDecodeToFile(in, packed.size(), out));
  std::rewind(out);
  // Ten bytes longer than the data, so that surplus output would show; the resize then keeps just
  // what was read.
  std::string written(data.size() + 10, '\0');
  written.resize(std::fread(written.data(), 1, written.size(), out));
  EXPECT_EQ(written, data);
  std::fclose(in);
  std::fclose(out);
}

}  // namespace
