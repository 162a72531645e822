// The picture record a plug-in receives for one of the engine's surfaces (the Linux form of a
// device context): it points straight at the surface's pixel rows.
#pragma once

#include "platform/surface.h"
#include "vesk/plugin.h"

inline VeskPicture PictureRecord(Surface& surface) {
  return {surface.width, surface.height, surface.stride, surface.pixels.data()};
}
