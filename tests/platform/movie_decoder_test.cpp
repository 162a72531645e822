// The FFmpeg movie decoder: containers and codecs, frame times, pictures scaled into
// rectangles, the resampled tone, rewinding, and broken input.
#include "platform/movie_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "support/bmp_bytes.h"
#include "support/movies.h"
#include "support/pictures.h"
#include "support/wav_bytes.h"

namespace {

// Times are in milliseconds. Samples are interleaved, left then right, so frame n sits at 2n and
// 2n + 1.
struct DecodedMovie {
  std::vector<int64_t> frameTimes;
  std::vector<int16_t> samples;
};

// Decodes everything; the frame shown at `shownAtMs` is drawn into `rect` of `target`.
DecodedMovie DecodeAll(MovieDecoder& decoder, Surface& target, MovieRect rect, int64_t shownAtMs) {
  DecodedMovie out;
  // Frames that are not wanted are drawn into this empty surface. DrawFrame has to be called for
  // them as well, since it is what takes a frame off the queue and lets the inner loop end.
  Surface nowhere;
  bool more = true;
  while (more) {
    // The result is kept rather than tested at once, so that sound and frames still pending after
    // the last packet are collected before the loop ends.
    more = decoder.ReadPacket();
    decoder.TakeAudio(out.samples);
    while (auto time = decoder.NextFrameTime()) {
      out.frameTimes.push_back(*time);
      // A frame stays up for 40 ms, as at 25 frames a second. For 500 the frame at 480 matches,
      // because 480 <= 500 < 520. Passing -1 matches no frame that starts at 0 or later.
      const bool shown = *time <= shownAtMs && shownAtMs < *time + 40;
      decoder.DrawFrame(shown ? target : nowhere, rect);
    }
  }
  return out;
}

// Returns null after recording a failure, so callers assert on the result before using it.
std::unique_ptr<MovieDecoder> Open(const std::string& bytes) {
  std::string error;
  auto decoder = MovieDecoder::OpenMemory(bytes, error);
  EXPECT_TRUE(decoder) << error;
  return decoder;
}

class MovieContainers : public testing::TestWithParam<std::string> {};

TEST_P(MovieContainers, DecodeTwoSecondsOfPictureAndTone) {
  auto decoder = Open(TestMovieBytes(GetParam()));
  ASSERT_TRUE(decoder);
  EXPECT_TRUE(decoder->HasVideo());
  EXPECT_TRUE(decoder->HasAudio());
  EXPECT_EQ(decoder->Width(), kMovieWidth);
  EXPECT_EQ(decoder->Height(), kMovieHeight);

  Surface first = Filled(kMovieWidth, kMovieHeight, 0xFFFFFF);
  Surface second = first;
  // 500 ms falls in the first half of the movie, whose left and right sides differ in colour; 1500
  // ms, used after the rewind, falls in the second half.
  const DecodedMovie movie = DecodeAll(*decoder, first, {0, 0, kMovieWidth, kMovieHeight}, 500);
  EXPECT_TRUE(decoder->Error().empty()) << decoder->Error();
  // Two seconds at 40 ms a frame give 50 frames; containers may differ by one.
  EXPECT_NEAR(movie.frameTimes.size(), 50, 1);
  EXPECT_NEAR(movie.frameTimes.front(), 0, 50);  // ASF shifts a little
  EXPECT_NEAR(decoder->VideoEndTime(), kMovieLengthMs, 80);
  EXPECT_NEAR(decoder->AudioDecodedTime(), kMovieLengthMs, 100);
  EXPECT_TRUE(std::is_sorted(movie.frameTimes.begin(), movie.frameTimes.end()));
  EXPECT_TRUE(NearColour(PixelAt(first, 40, 120), kMovieFirstLeft))
      << std::hex << PixelAt(first, 40, 120);
  EXPECT_TRUE(NearColour(PixelAt(first, 280, 120), kMovieFirstRight));

  // A rewound decoder must start again near time 0 and give the same number of frames, so nothing
  // of the first pass may be left over.
  ASSERT_TRUE(decoder->Rewind());
  const DecodedMovie again = DecodeAll(*decoder, second, {0, 0, kMovieWidth, kMovieHeight}, 1500);
  EXPECT_EQ(again.frameTimes.size(), movie.frameTimes.size());
  EXPECT_NEAR(again.frameTimes.front(), 0, 50);
  EXPECT_TRUE(NearColour(PixelAt(second, 40, 120), kMovieSecond));
}

INSTANTIATE_TEST_SUITE_P(Containers, MovieContainers,
                         testing::Values("avi", "mpg", "mp4", "webm", "wmv"));

// The tone comes out as 44,100 Hz stereo: 440 periods a second on both channels.
TEST(MovieDecoder, ResamplesTheToneTo44100HzStereo) {
  auto decoder = Open(TestMovieBytes("mp4"));
  ASSERT_TRUE(decoder);
  Surface nowhere;
  const DecodedMovie movie = DecodeAll(*decoder, nowhere, {}, -1);
  // This is 1.5 seconds of stereo, 132,300 samples. The loop below ends at frame 66,149, whose
  // right sample has index 132,299, so the check keeps every read in bounds.
  ASSERT_GE(movie.samples.size(), 2u * 44100 * 3 / 2);
  int crossings = 0;
  double power = 0;
  for (std::size_t frame = 22050; frame < 22050 + 44100; ++frame) {
    const int16_t left = movie.samples[frame * 2], right = movie.samples[frame * 2 + 1];
    EXPECT_NEAR(left, right, 2);
    // The sign is compared with that of the previous left sample, two places back. A tone changes
    // sign twice in each period, hence 880 crossings in the one second measured.
    crossings += (left >= 0) != (movie.samples[frame * 2 - 2] >= 0);
    power += double(left) * left;
  }
  EXPECT_NEAR(crossings, 2 * kMovieToneHz, 4);
  // The root mean square level shows that the crossings come from an audible tone and not from
  // faint noise.
  EXPECT_GT(std::sqrt(power / 44100), 1000);
}

TEST(MovieDecoder, SilentMovieHasNoSoundAndEndsWithItsLastFrame) {
  auto decoder = Open(TestMovieBytes("avi", false));
  ASSERT_TRUE(decoder);
  EXPECT_FALSE(decoder->HasAudio());
  Surface nowhere;
  DecodeAll(*decoder, nowhere, {}, -1);
  EXPECT_NEAR(decoder->VideoEndTime(), kMovieLengthMs, 40);
  EXPECT_EQ(decoder->AudioDecodedTime(), 0);
}

// Only frames that a later due frame replaces are dropped.
TEST(MovieDecoder, SkipToFrameDropsOnlyReplacedFrames) {
  auto decoder = Open(TestMovieBytes("avi", false));
  ASSERT_TRUE(decoder);
  // Reads until 400 ms of picture are queued, which is ten frames at 40 ms, without taking any of
  // them off.
  while (decoder->VideoEndTime() < 400 && decoder->ReadPacket()) {
  }
  const std::size_t queued = decoder->QueuedFrames();
  ASSERT_GE(queued, 10u);
  // No frame is due at -1, so nothing may be dropped.
  EXPECT_FALSE(decoder->SkipToFrame(-1));
  EXPECT_EQ(decoder->QueuedFrames(), queued);
  // At 130 the frames at 0, 40 and 80 have been replaced by the one at 120, which stays because
  // the next is due only at 160.
  EXPECT_TRUE(decoder->SkipToFrame(130));
  EXPECT_EQ(decoder->NextFrameTime(), 120);
}

struct FitCase {
  MovieRect rect;
  int width, height;
  MovieRect fit;
};

TEST(MovieDecoder, FitPictureKeepsTheAspectRatioCentred) {
  // The tighter side sets the scale and the spare room is halved. In the third case a width of 100
  // gives a height of 100 * 240 / 320 = 75, and the top is 20 + (400 - 75) / 2 = 182, rounded
  // down. An empty rectangle or picture gives a size of zero at the rectangle's corner.
  const FitCase cases[] = {
      {{0, 0, 640, 480}, 320, 240, {0, 0, 640, 480}},
      {{0, 0, 640, 240}, 320, 240, {160, 0, 320, 240}},
      {{10, 20, 100, 400}, 320, 240, {10, 182, 100, 75}},
      {{0, 0, 800, 600}, 1920, 1080, {0, 75, 800, 450}},
      {{5, 5, 0, 100}, 320, 240, {5, 5, 0, 0}},
      {{5, 5, 100, 100}, 0, 240, {5, 5, 0, 0}},
  };
  for (const FitCase& c : cases) {
    const MovieRect fit = FitPicture(c.rect, c.width, c.height);
    EXPECT_EQ(fit.left, c.fit.left);
    EXPECT_EQ(fit.top, c.fit.top);
    EXPECT_EQ(fit.width, c.fit.width);
    EXPECT_EQ(fit.height, c.fit.height);
  }
}

// A picture drawn into a rectangle fills its fitted part, leaves black borders inside the
// rectangle and nothing outside it; a rectangle reaching past the screen is clipped.
TEST(MovieDecoder, DrawsIntoARectangleWithBordersAndClipping) {
  auto decoder = Open(TestMovieBytes("avi", false));
  ASSERT_TRUE(decoder);
  Surface screen = Filled(640, 480, 0xFFFFFF);
  DecodeAll(*decoder, screen, {100, 50, 320, 120}, 1500);  // picture 160 × 120 at 180, 50
  // The rectangle covers columns 100 to 419 and rows 50 to 169, so 99, 420 and row 170 are the
  // first pixels outside it. Columns 120 and 400 lie in the borders on either side of the picture.
  EXPECT_EQ(PixelAt(screen, 99, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(screen, 120, 100), 0x000000u);
  EXPECT_TRUE(NearColour(PixelAt(screen, 260, 110), kMovieSecond));
  EXPECT_EQ(PixelAt(screen, 400, 100), 0x000000u);
  EXPECT_EQ(PixelAt(screen, 420, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(screen, 260, 170), 0xFFFFFFu);

  ASSERT_TRUE(decoder->Rewind());
  Surface small = Filled(100, 100, 0xFFFFFF);
  // With this offset, pixel 5, 5 shows the picture's 165, 125, just right of its middle at 160, so
  // the right-hand colour is expected.
  DecodeAll(*decoder, small, {-160, -120, 320, 240}, 500);
  EXPECT_TRUE(NearColour(PixelAt(small, 5, 5), kMovieFirstRight));
}

TEST(MovieDecoder, OpensAFileByPath) {
  const std::string path = testing::TempDir() + "/vesk-movie-path.mpg";
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    const std::string& bytes = TestMovieBytes("mpg");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Closing flushes the buffered bytes to the file before the decoder opens it.
    std::fclose(file);
  }
  std::string error;
  auto decoder = MovieDecoder::OpenFile(path, error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_TRUE(decoder->HasVideo());
  std::remove(path.c_str());
  EXPECT_FALSE(MovieDecoder::OpenFile(path, error));
  EXPECT_FALSE(error.empty());
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(VESK_FIXTURES) + "/movies/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Broken input never crashes or hangs: it fails to open, or decodes what it can and ends. The
// fixture is a damaged movie whose sound changes its format midway.
TEST(MovieDecoder, BrokenInputFailsOrEnds) {
  const std::string& good = TestMovieBytes("avi");
  std::string corrupt = good;
  // The first quarter is left intact, so the damage lies beyond the start of the file. XOR with a
  // nonzero value changes every byte it touches.
  for (std::size_t i = corrupt.size() / 4; i < corrupt.size(); i += 97) corrupt[i] ^= 0x5A;
  const std::string inputs[] = {
      "",
      "not a movie at all, just words",
      std::string(4096, '\0'),
      good.substr(0, good.size() / 2),
      good.substr(0, 300),
      corrupt,
      Fixture("sound-format-changes.bin"),
  };
  for (const std::string& bytes : inputs) {
    std::string error;
    auto decoder = MovieDecoder::OpenMemory(bytes, error);
    // Both outcomes are accepted, but a refusal has to come with a message.
    if (!decoder) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    Surface screen = Filled(320, 240, 0);
    const DecodedMovie movie = DecodeAll(*decoder, screen, {0, 0, 320, 240}, 500);
    // The limits lie a little above the intact movie's 50 frames and 2000 ms, so damaged data must
    // not make the output run on. Reaching this line also shows that the decoding loop ended.
    EXPECT_LE(movie.frameTimes.size(), 60u);
    EXPECT_LE(decoder->AudioDecodedTime(), 2500);
  }
}

}  // namespace

namespace {

// Only the containers of game movies are opened (each of them opens in the tests above): a sound
// or a picture given as a movie is refused before any demuxer of another kind reads it.
TEST(MovieDecoder, OnlyMovieContainersOpen) {
  for (const std::string& bytes : {WavBytes({.frames = 44100}), Bmp24(2, {0x336699, 0x336699})}) {
    std::string error;
    EXPECT_FALSE(MovieDecoder::OpenMemory(bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
