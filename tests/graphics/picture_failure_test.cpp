// A picture that cannot be decoded stops with its format's load error in the box, while the
// stderr line and the debug log name the file and give the decoder's reason.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"

namespace {

// Damages one small picture per case and checks both places where the failure is told. Valid files
// are encoded here or read from fixtures, then cut short or overwritten at a fixed offset, and the
// result goes into a scratch folder where a script loads it with lsp. The box must carry the
// message of the format, while the debug log must hold the reason of that one case.
constexpr const char* kJpegFailure = "JPEGがロード出来ません。OLEが使えません";
constexpr const char* kLoadFailure = "ロード失敗!";

std::string SmallBmp() {
  return Bmp24(4, std::vector<uint32_t>(16, 0x336699));
}

// A 32 x 32 PNG written by the engine's own encoder.
std::string SmallPng() {
  ScratchDir scratch;
  if (!WritePng(scratch.Path() + "/p.png", Filled(32, 32, 0x123456))) return {};
  return scratch.Read("p.png");
}

// The min keeps resize from padding a shorter input with NUL bytes.
std::string Cut(std::string bytes, size_t length) {
  bytes.resize(std::min(bytes.size(), length));
  return bytes;
}

// Overwrites without moving the bytes behind. A patch that would run past the end is not applied
// at all.
std::string Changed(std::string bytes, size_t at, const std::string& with) {
  if (at + with.size() <= bytes.size()) bytes.replace(at, with.size(), with);
  return bytes;
}

struct Broken {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* file;
  std::string bytes;
  const char* message;  // the box's message
  const char* reason;   // part of the reason the log gives
};

class BrokenPicture : public testing::TestWithParam<Broken> {};

TEST_P(BrokenPicture, StopsWithTheFormatsMessageAndLogsTheFileAndTheReason) {
  const Broken& broken = GetParam();
  ScratchDir dir;
  dir.Write(broken.file, broken.bytes);
  const ScriptRun run =
      RunScriptIn(dir, std::string("*define\ncreatedebugwindow\ngame\n*start\n") +
                           "debuglog 1\nlsp 1,\"" + broken.file + "\",0,0\nend\n");
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_EQ(run.ErrorMessage(), broken.message);
  const std::string log = SjisToUtf8(dir.Read("debuglog.txt"));
  const std::string line = std::string("vesk: picture ") + broken.file + ": ";
  const size_t at = log.find(line);
  ASSERT_NE(at, std::string::npos) << log;
  // The reason runs from behind the prefix to the carriage return; without one, substr takes the
  // rest of the log.
  const std::string reason = log.substr(at + line.size(), log.find('\r', at) - at - line.size());
  EXPECT_NE(reason.find(broken.reason), std::string::npos) << reason;
}

// The 4 x 4 BMP has 54 header bytes and 4 rows of 12, so a cut at 80 leaves 80 - 54 = 26 of 48
// pixel bytes. Offset 28 is the header's bits per pixel. The SPB literal starts with a NUL, so it
// needs its explicit length of 4 or the string would be empty.
INSTANTIATE_TEST_SUITE_P(
    Formats, BrokenPicture,
    testing::Values(
        Broken{"TruncatedBmp", "cut.bmp", Cut(SmallBmp(), 80), kLoadFailure,
               "pixel rows end after 26 of 48 bytes"},
        Broken{"BmpOfSevenBits", "seven.bmp", Changed(SmallBmp(), 28, "\x07"), kLoadFailure,
               "7 bits per pixel"},
        Broken{"ShortSpb", "short.spb", std::string("\x00\x10\x00\x10", 4), kLoadFailure,
               "4 bytes, too few for the 16x16 picture"},
        Broken{"TruncatedJpeg", "cut.jpg", Cut(ImageFixture("redblue.jpg"), 300), kJpegFailure,
               "JPEG loading error"},
        Broken{"JpegWithBadHuffmanTable", "huffman.jpg",
               Changed(ImageFixture("redblue.jpg"), 182, std::string(16, '\xff')), kJpegFailure,
               "JPEG loading error"},
        Broken{"JpegWithoutHeader", "noframe.jpg", Cut(ImageFixture("redblue.jpg"), 150),
               kJpegFailure, "its header is cut short"},
        Broken{"TruncatedPng", "cut.png", Cut(SmallPng(), 60), kLoadFailure,
               "Error reading the PNG file"},
        Broken{"PngWithBadData", "data.png", Changed(SmallPng(), 45, "\xff\xff\xff\xff"),
               kLoadFailure, "Error reading the PNG file"},
        Broken{"TruncatedGif", "cut.gif", Cut(ImageFixture("red.gif"), 29), kLoadFailure,
               "read error on image data"},
        Broken{"GifWithBadCodeSize", "code.gif", Changed(ImageFixture("red.gif"), 29, "\x0f"),
               kLoadFailure, "error reading image"}),
    [](const testing::TestParamInfo<Broken>& info) { return info.param.name; });

}  // namespace
