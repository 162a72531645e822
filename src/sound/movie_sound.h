// The movie's sound in the mixer: its decoded samples play on the mixer's movie target at the
// music level.
#pragma once

struct Engine;
struct MoviePlayer;

void StartMovieSound(Engine& engine, MoviePlayer& player);
void StopMovieSound(Engine& engine);
