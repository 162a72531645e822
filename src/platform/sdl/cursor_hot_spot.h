// The hot spot of a pointer picture: read from the directory of a Windows cursor file, the
// top-left pixel for any other picture. Pure byte reading, so that it is checked without a
// display.
#pragma once

#include <string_view>

struct HotSpot {
  int x = 0;
  int y = 0;
};

// `bytes` is the whole file, `width` x `height` the size of the decoded picture. A cursor file
// with several images gives the hot spot of the entry of that size (else of its first entry).
// The result always lies inside the picture, as the pointer needs.
HotSpot CursorHotSpot(std::string_view bytes, int width, int height);
