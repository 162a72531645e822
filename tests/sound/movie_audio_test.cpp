// The movie's sound queue between the decoder and the mixer.
#include "sound/movie_audio.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MovieAudio, PullsConvertedSamplesAndPadsSilenceUntilFinished) {
  MovieAudio audio;
  audio.Push({16384, -16384, 32767, -32768});
  std::vector<float> out(8, 9.0f);
  EXPECT_EQ(audio.Pull(out.data(), 4), 4u);  // the decoder is late: silence, not the end
  EXPECT_EQ(out, (std::vector<float>{0.5f, -0.5f, 32767 / 32768.0f, -1.0f, 0, 0, 0, 0}));
  EXPECT_FALSE(audio.Ended());

  audio.Push({100, 100, 200});  // a half frame is never queued
  EXPECT_EQ(audio.Queued(), 1u);
  audio.Finish();
  EXPECT_FALSE(audio.Ended());
  EXPECT_EQ(audio.Pull(out.data(), 4), 1u);
  EXPECT_TRUE(audio.Ended());
  EXPECT_EQ(audio.Pull(out.data(), 4), 0u);
}

TEST(MovieAudio, KeepsOnlyTheNewestSamplesWhenNothingPulls) {
  MovieAudio audio;
  std::vector<int16_t> second(2 * 44100, 1);
  for (int i = 0; i < 6; ++i) audio.Push(second);
  audio.Push({7, 7});
  EXPECT_EQ(audio.Queued(), MovieAudio::kMaxQueued);
  EXPECT_EQ(audio.Pushed(), 6 * 44100 + 1);
  std::vector<float> out(2 * MovieAudio::kMaxQueued);
  audio.Finish();
  EXPECT_EQ(audio.Pull(out.data(), MovieAudio::kMaxQueued), MovieAudio::kMaxQueued);
  EXPECT_EQ(out.back(), 7 / 32768.0f);
}
