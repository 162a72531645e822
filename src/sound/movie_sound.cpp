#include "sound/movie_sound.h"

#include "shell/engine.h"

// The mixer is not there yet: the decoded sound waits in the player's queue.
void StartMovieSound(Engine&, MoviePlayer&) {}
void StopMovieSound(Engine&) {}
