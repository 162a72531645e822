// Test movies made with the ffmpeg program, once per test run: 320 × 240 at 25 frames per
// second, two seconds long. For the first second the left half is red and the right half blue,
// for the second the whole picture is green; a 440 Hz tone plays throughout unless the movie
// is made silent.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t kMovieFirstLeft = 0xFF0000;
inline constexpr uint32_t kMovieFirstRight = 0x0000FF;
inline constexpr uint32_t kMovieSecond = 0x00FF00;
inline constexpr int kMovieWidth = 320, kMovieHeight = 240, kMovieLengthMs = 2000;
inline constexpr int kMovieToneHz = 440;

// The movie's bytes in a container: "avi" (MPEG-4 and MP2), "mpg" (MPEG-1 and MP2), "mp4"
// (MPEG-4 and AAC), "webm" (VP8 and Vorbis), "wmv" (WMV 8 and WMA 2).
const std::string& TestMovieBytes(const std::string& container, bool withTone = true);

// Lossy codecs shift colours a little: each channel within `tolerance` of the expected one.
bool NearColour(uint32_t actual, uint32_t expected, int tolerance = 24);
