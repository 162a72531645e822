// The picture budget: the decoded pictures a game holds at once (sprites, standing pictures,
// the background, cursors, window and button pictures, effect masks, plug-in pictures) share
// one limit. A load that would take them past it is refused before any pixel is decoded; a
// picture's bytes are given back when its surface is released or replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/memory_charge.h"

struct Engine;
struct Surface;

inline constexpr int64_t kDefaultPictureMemoryMb = 1024;
// The largest budget that may be set (a terabyte): beyond it the byte counts could overflow.
inline constexpr int64_t kMaxPictureMemoryMb = int64_t{1} << 20;

inline std::shared_ptr<MemoryLedger> NewPictureLedger(int64_t megabytes) {
  return std::make_shared<MemoryLedger>(MemoryLedger{megabytes << 20, 0});
}

// The most memory a load of a width x height picture takes at once, by the file's extension:
// for BMP the engine's picture; for SPB also the decoder's plane values; for the image
// library's formats the library's picture and its 32-bit copy; for PNG, whose alpha becomes a
// mask beside the colour, the colour, its alpha, the mask and the picture twice as wide.
// 0 for kinds whose size cannot be read beforehand (image plug-ins).
int64_t PictureLoadPeakBytes(std::string_view extension, int64_t width, int64_t height);

// Empty when `bytes` more fit beside the pictures held, else why not (naming the budget and
// the option that raises it).
std::string PictureRoomRefusal(const Engine& engine, int64_t bytes);

// Counts the surface's pixels and palette against the budget from now until it is released.
void ChargePicture(Engine& engine, Surface& surface);

int64_t PictureBytesHeld(const Engine& engine);
