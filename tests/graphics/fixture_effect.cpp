// A tiny effect library for the tests: it records what it was called with in the scene's first
// stored pixel (the bottom-left one): duration, first byte of the argument, rectangle bottom.
#include <cstdint>
#include "vesk/plugin.h"

extern "C" void Effect(void*, void*, void*, uint8_t*, uint8_t* scene, int32_t* rect,
                       const char* argument, int32_t duration) {
  scene[0] = static_cast<uint8_t>(duration);
  scene[1] = static_cast<uint8_t>(argument[0]);
  scene[2] = static_cast<uint8_t>(rect[3]);
}
