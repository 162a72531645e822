// End-to-end: pictures whose headers claim sizes far beyond what a game can hold are refused
// with the load error before any pixel is decoded, in little memory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "support/png_bytes.h"
#include "support/test_game.h"

namespace {

constexpr long kMemoryCeilingKb = 1024 * 1024;

std::string Le16(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// An RGB PNG of the claimed size whose image data is `rows` zero-filled rows in stored
// (uncompressed) deflate blocks.
std::string ClaimingPng(uint32_t side, uint32_t rows) {
  const std::string raw(static_cast<size_t>(rows) * (side * 3 + 1), '\0');
  std::string zlib = "\x78\x01";
  for (size_t at = 0; at < raw.size(); at += 65535) {
    const size_t length = std::min<size_t>(65535, raw.size() - at);
    zlib += static_cast<char>(at + length == raw.size() ? 1 : 0);
    zlib += Le16(static_cast<uint32_t>(length)) + Le16(static_cast<uint32_t>(~length & 0xffff));
    zlib += raw.substr(at, length);
  }
  const std::string header = Be32(side) + Be32(side) + std::string("\x08\x02\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", zlib) +
         PngChunk("IEND", "");
}

// A baseline greyscale JPEG of the claimed size: quantisation and Huffman tables with a single
// code each, so that a decoder reads the whole header and sizes its picture.
std::string ClaimingJpeg(uint32_t side) {
  auto segment = [](uint8_t marker, const std::string& data) {
    return std::string{'\xff', static_cast<char>(marker)} +
           Be32(static_cast<uint32_t>(data.size() + 2)).substr(2) + data;
  };
  std::string huffman(17, '\0');
  huffman[1] = 1;  // one code of length 1
  huffman += '\0';
  const std::string frame = std::string("\x08", 1) + Be32(side).substr(2) + Be32(side).substr(2) +
                            std::string("\x01\x01\x11\x00", 4);
  return std::string("\xff\xd8", 2) + segment(0xdb, std::string(1, '\0') + std::string(64, 1)) +
         segment(0xc0, frame) + segment(0xc4, std::string(1, '\x00') + huffman.substr(1)) +
         segment(0xc4, std::string(1, '\x10') + huffman.substr(1)) +
         segment(0xda, std::string("\x01\x01\x00\x00\x3f\x00", 6)) + std::string(64, '\0') +
         "\xff\xd9";
}

// A GIF whose logical screen and only image have the given sizes.
std::string ClaimingGif(uint32_t screen, uint32_t image) {
  return "GIF89a" + Le16(screen) + Le16(screen) + std::string("\x00\x00\x00", 3) + "\x2c" +
         Le16(0) + Le16(0) + Le16(image) + Le16(image) +
         std::string("\x00\x02\x02\x44\x01\x00", 6) + "\x3b";
}

// A JPEG that cannot be loaded has the JPEG loader's own message; the other kinds leave the
// slot empty, which is the plain load failure.
constexpr const char* kJpegFailure = "JPEGがロード出来ません。OLEが使えません";
constexpr const char* kLoadFailure = "ロード失敗!";

struct Bomb {
  const char* name;
  const char* file;
  std::string bytes;
  const char* message;
};

class PictureBomb : public testing::TestWithParam<Bomb> {};

TEST_P(PictureBomb, IsRefusedWithTheLoadErrorInLittleMemory) {
  ScratchDir game;
  game.Write(GetParam().file, GetParam().bytes);
  game.Write("0.txt",
             std::string("*define\ngame\n*start\nbg \"") + GetParam().file + "\",1\nend\n");
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(std::string("vesk: picture ") + GetParam().file + ": "), std::string::npos)
      << run.err;
  EXPECT_LT(run.peakMemoryKb, kMemoryCeilingKb);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, PictureBomb,
    testing::Values(Bomb{"LongPngOf30000Square", "huge.png", ClaimingPng(30000, 40), kLoadFailure},
                    Bomb{"ShortPngOf30000Square", "short.png", ClaimingPng(30000, 0), kLoadFailure},
                    Bomb{"JpegOf60000Square", "huge.jpg", ClaimingJpeg(60000), kJpegFailure},
                    Bomb{"GifScreenOf65535Square", "screen.gif", ClaimingGif(65535, 1),
                         kLoadFailure},
                    Bomb{"GifImageOf65535Square", "image.gif", ClaimingGif(1, 65535), kLoadFailure},
                    Bomb{"NetpbmNamedPng", "netpbm.png",
                         "P6\n60000 60000\n255\n" + std::string(64, 'x'), kLoadFailure}),
    [](const testing::TestParamInfo<Bomb>& info) { return info.param.name; });

}  // namespace
