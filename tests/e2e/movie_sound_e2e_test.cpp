// End-to-end: a movie's sound goes through the mixer on the movie target at the music level —
// its lines in the audio log, its tone in the mixed output file.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/movies.h"
#include "support/test_game.h"

namespace {

// Left-channel samples of a 16-bit stereo WAV file from `fromMs` for `lengthMs`.
std::vector<int16_t> LeftSamples(const std::string& wav, int fromMs, int lengthMs) {
  std::vector<int16_t> left;
  const std::size_t data = wav.find("data");
  if (data == std::string::npos) return left;
  for (int i = 0; i < lengthMs * 441 / 10; ++i) {
    const std::size_t at = data + 8 + (static_cast<std::size_t>(fromMs) * 441 / 10 + i) * 4;
    if (at + 2 > wav.size()) break;
    left.push_back(static_cast<int16_t>(static_cast<uint8_t>(wav[at]) |
                                        (static_cast<uint8_t>(wav[at + 1]) << 8)));
  }
  return left;
}

double Rms(const std::vector<int16_t>& samples) {
  double power = 0;
  for (int16_t s : samples) power += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(power / samples.size());
}

int ZeroCrossings(const std::vector<int16_t>& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    count += (samples[i] >= 0) != (samples[i - 1] >= 0);
  return count;
}

TEST(MovieSoundEndToEnd, MovieToneIsMixedAtTheMusicLevelAndLogged) {
  ScratchDir game;
  game.Write("movie/op.avi", TestMovieBytes("avi"));
  game.Write("0.txt",
             "*define\ngame\n*start\nmpegplay \"movie\\op.avi\",0\nmp3vol 50\n"
             "movie \"movie\\op.avi\"\nend\n");
  const std::string log = game.Path() + "/audio.log", out = game.Path() + "/audio.wav";
  const ProgramRun run =
      RunVesk({"--headless", "--audio-log", log, "--audio-out", out, game.Path()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // "MS movie play ..." at each start, "MS movie stop" at each end, two seconds later.
  std::istringstream lines(game.Read("audio.log"));
  std::vector<int> starts, stops;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    int ms = 0;
    std::string target, action;
    words >> ms >> target >> action;
    if (target != "movie") continue;
    if (action != "play") {
      stops.push_back(ms);
      continue;
    }
    starts.push_back(ms);
    EXPECT_EQ(line.substr(line.find(" play")), starts.size() == 1
                                                   ? " play loop=0 att=0 file=movie\\op.avi"
                                                   : " play loop=0 att=50 file=movie\\op.avi");
  }
  ASSERT_EQ(starts.size(), 2u);
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_NEAR(stops[0] - starts[0], kMovieLengthMs, 60);
  EXPECT_NEAR(stops[1] - starts[1], kMovieLengthMs, 60);

  // A second in the middle of each movie, timed from the output's first frame at 0 ms.
  const std::string wav = game.Read("audio.wav");
  const std::vector<int16_t> loud = LeftSamples(wav, starts[0] + 500, 1000);
  const std::vector<int16_t> quiet = LeftSamples(wav, starts[1] + 500, 1000);
  ASSERT_EQ(loud.size(), 44100u);
  ASSERT_EQ(quiet.size(), 44100u);
  EXPECT_NEAR(ZeroCrossings(loud), 2 * kMovieToneHz, 8);
  EXPECT_NEAR(ZeroCrossings(quiet), 2 * kMovieToneHz, 8);
  EXPECT_GT(Rms(loud), 1000);
  EXPECT_NEAR(Rms(quiet) / Rms(loud), std::pow(10.0, -25.0 * 50 / 2000), 0.01);
}

}  // namespace
