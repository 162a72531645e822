// What the drawing commands and picture utilities share: pictures of a script-given size, kept
// within a sane multiple of the screen, and picture files written inside the game folder only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

struct Engine;

// Pictures of a positive size of at most 16 screens of pixels may be made.
bool PictureSizeAllowed(const Engine& engine, int64_t width, int64_t height);
// Other sizes stop the script with a clear message.
void CheckPictureSize(Engine& engine, int64_t width, int64_t height);
// A black 24-bit surface of the given size, checked as above.
Surface SizedSurface(Engine& engine, int64_t width, int64_t height);
// Writes the surface as a BMP file (atomically). A name leading out of the game folder stops
// the script (RequireNameInGameFolder); a write failure leaves the old file as it was.
void WritePictureFile(Engine& engine, std::string_view sjisName, const Surface& surface);
