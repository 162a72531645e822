// State of movie playback: one movie at a time, shared by every movie command.
#pragma once

#include <memory>

#include "sound/movie_player.h"

struct MovieState {
  bool active = false;  // a movie of `movie`, `mpegplay` or `mpegplay2` is playing
  bool async = false;   // the `movie` option "async": the script goes on meanwhile
  bool loop = false;    // the `movie` option "loop"
  MovieRect rect;       // where `movie` shows its picture; each start resets it
  std::unique_ptr<MoviePlayer> player;
};
