// One playing movie on the engine clock: decodes ahead of the clock, draws each frame when its
// time comes into the movie's rectangle of the display Surface (late frames are dropped, never
// the sound), feeds the decoded sound to the mixer and rewinds a looping movie at its end. While
// the mixer takes the sound, the clock follows the sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/movie_decoder.h"
#include "platform/surface.h"
#include "sound/movie_audio.h"

struct Engine;

struct MoviePlayer {
  std::unique_ptr<MovieDecoder> decoder;
  std::string name;  // as the script gave it (Shift-JIS), for messages and the audio log
  MovieRect rect;
  bool loop = false;
  uint32_t passStart = 0;             // engine clock at time 0 of the current pass
  bool decoded = false;               // the current pass has been decoded to its end
  bool ended = false;                 // a movie without loop has played to its end
  std::shared_ptr<MovieAudio> audio;  // null without sound
  int64_t passSoundStart = 0;         // sound frames pushed before the current pass
  int64_t soundSeen = 0;              // sound frames the mixer had taken at the last look
  Surface under;                      // the game's picture under the movie's rectangle
  Surface shown;                      // the movie's rectangle as last drawn, once it was
  bool pictureShown = false;
};

// Starts `decoder` at the current engine clock.
std::unique_ptr<MoviePlayer> StartMoviePlayer(Engine& engine, std::unique_ptr<MovieDecoder> decoder,
                                              std::string name, MovieRect rect, bool loop);
// Shows what is due at the engine clock and presents a new frame. False once a movie without
// loop has played to its end (its last picture stays); a looping movie starts again instead.
bool AdvanceMoviePlayer(Engine& engine, MoviePlayer& player);
// Puts the movie's picture back where the display lost it (an effect drew over it): the movie
// stays on top of the game's picture, its last picture too once it has ended.
void KeepMoviePicture(Engine& engine, MoviePlayer& player);
// Stops the sound and gives the movie's rectangle of the screen back the game's picture: what
// was there before the movie, with everything the game drew there since.
void CloseMoviePlayer(Engine& engine, MoviePlayer& player);
