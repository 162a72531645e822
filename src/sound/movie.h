// Movie playback: the operations behind the movie commands, the blocking wait and the per-tick
// work of an asynchronous movie.
#pragma once

#include <string>

#include "platform/movie_decoder.h"

struct Engine;

// `avi`: plays the whole screen (640 × 480, or 800 × 600 on any other width) until it ends or,
// with `clickEnds`, a left click. Always 1.
int PlayMciMovie(Engine& engine, const std::string& file, bool clickEnds);
// `mpegplay`, `mpegplay2`: plays the whole screen until it ends, a click (with `clickEnds`) or a
// restart request. 1, or 0 when the movie could not be opened.
int PlayGraphMovie(Engine& engine, const std::string& file, bool clickEnds);
// `movie` with a file: reads its options at the script cursor; plays blocking or asynchronously.
int PlayMovie(Engine& engine);
// `movie` followed by a word beginning with "s": ends the playing movie. Without one, reads
// nothing, so the word runs as the next statement.
int StopMovie(Engine& engine);

// Ends the current movie, if any, and releases it.
void ReleaseMovie(Engine& engine);
// Stopping every sound stops and closes a movie of `avi`; a movie of `mpegplay`, `mpegplay2` or
// `movie` (an asynchronous one among them) plays on with its sound.
void StopMciMovie(Engine& engine);
// The 10 ms window timer's movie work: an asynchronous movie shows its due frame, loops, and
// keeps its picture on top of what the engine draws.
void MovieTimerTick(Engine& engine);
// Whether a tick has a movie to advance.
bool MovieTimerHasWork(const Engine& engine);
