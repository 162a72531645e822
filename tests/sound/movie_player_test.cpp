// The movie player's clock: the engine clock alone, or the sound the mixer has taken.
#include "sound/movie_player.h"

#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "support/movies.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

struct ClockCase {
  int soundTakenMs;  // by the mixer in each 100 ms of the engine clock
  int steps;         // of the 15 steps of 100 ms in which the mixer takes sound
  uint32_t colour;   // at the left of the screen after 1.5 s
};

// After 1.5 s on the engine clock the second picture shows, unless the mixer has taken sound at
// half the speed: then the pictures follow the sound and the first one is still due. Sound that
// stops being taken (its target stopped) leaves the pictures to the engine clock again.
TEST(MoviePlayer, ClockFollowsTheSoundTheMixerHasTaken) {
  const ClockCase cases[] = {
      {0, 15, kMovieSecond},
      {50, 15, kMovieFirstLeft},
      {100, 15, kMovieSecond},
      {50, 5, kMovieSecond},
  };
  for (const ClockCase& c : cases) {
    TestEngine test;
    Engine& engine = *test.engine;
    CreateScreenSurfaces(engine);
    std::string error;
    auto decoder = MovieDecoder::OpenMemory(TestMovieBytes("avi"), error);
    ASSERT_TRUE(decoder) << error;
    auto player = StartMoviePlayer(engine, std::move(decoder), "m.avi", {0, 0, 640, 480}, false);
    ASSERT_TRUE(player->audio);
    std::vector<float> taken(static_cast<std::size_t>(c.soundTakenMs) * 441 / 10 * 2);
    for (int step = 0; step < 15; ++step) {
      test.platform.Sleep(100);
      if (step < c.steps) player->audio->Pull(taken.data(), taken.size() / 2);
      ASSERT_TRUE(AdvanceMoviePlayer(engine, *player));
    }
    EXPECT_TRUE(NearColour(PixelAt(engine.graphics.run.display, 100, 240), c.colour))
        << c.soundTakenMs << ": " << std::hex << PixelAt(engine.graphics.run.display, 100, 240);
  }
}

}  // namespace
