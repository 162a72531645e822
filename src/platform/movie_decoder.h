// Movie decoding with the FFmpeg libraries: a movie opened from a file or from bytes in memory
// and read packet by packet. Video frames wait in a queue with their times until they are drawn
// (scaled into a rectangle of a 24-bit Surface, keeping the picture's aspect ratio) or dropped;
// the sound is resampled to 44,100 Hz stereo signed 16-bit and handed out as it is decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

inline constexpr int kMovieAudioRate = 44100;

// A rectangle of the game screen: left, top, width, height.
struct MovieRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The part of `rect` the picture fills when a width × height picture is scaled into it keeping
// its aspect ratio and centred (the rest stays black). Empty when either size is not positive.
MovieRect FitPicture(MovieRect rect, int width, int height);

class MovieDecoder {
 public:
  // Nothing when the movie cannot be opened or has neither a picture nor a sound the libraries
  // can decode; `error` then says why.
  static std::unique_ptr<MovieDecoder> OpenFile(const std::string& path, std::string& error);
  static std::unique_ptr<MovieDecoder> OpenMemory(std::string bytes, std::string& error);
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  bool HasVideo() const;
  bool HasAudio() const;
  int Width() const;  // picture size as displayed (sample aspect applied); 0 without video
  int Height() const;

  // Reads and decodes the next packet. False once everything has been decoded: at the end of
  // the data, or after a read error (Error() then says what happened).
  bool ReadPacket();
  const std::string& Error() const;

  // Time in milliseconds of the earliest queued video frame.
  std::optional<int64_t> NextFrameTime() const;
  std::size_t QueuedFrames() const;
  // Drops the queued frames that a later frame due by `now` (ms) replaces: late frames are
  // skipped without being converted. True when the earliest remaining frame is due.
  bool SkipToFrame(int64_t now);
  // Draws the earliest queued frame into `rect` of the 24-bit `target` (clipped to it), scaled
  // to fit with its aspect ratio kept and black borders, and removes it from the queue.
  void DrawFrame(Surface& target, MovieRect rect);
  // The end time of the latest frame decoded so far (its time plus its duration).
  int64_t VideoEndTime() const;

  // Moves the sound decoded so far (interleaved stereo samples) to the end of `out`.
  void TakeAudio(std::vector<int16_t>& out);
  // Milliseconds of sound decoded so far.
  int64_t AudioDecodedTime() const;

  // Back to the first frame for another loop: queues and times start again from 0. False when
  // the movie cannot seek.
  bool Rewind();

 private:
  struct Impl;
  explicit MovieDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
