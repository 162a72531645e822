// Small generated pictures for pixel tests: surfaces and slots built from rows of 0xRRGGBB
// values listed top row first, and reading pixels back the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/sprite_slot.h"
#include "platform/surface.h"

// A 24-bit surface of width w whose pixels (top row first) are `rgb`.
Surface Picture24(int width, const std::vector<uint32_t>& rgb);
// An 8-bit surface with a 256-entry palette (entry i = palette[i], the rest black).
Surface Picture8(int width, const std::vector<uint8_t>& indices,
                 const std::vector<uint32_t>& palette);
Surface Filled(int width, int height, uint32_t rgb);
SpriteSlot SlotOf(Surface surface, TransparencyMode mode, int alpha = kAlphaNotSet,
                  int cellCount = 1);

uint32_t PixelAt(const Surface& surface, int x, int y);
// Every pixel, top row first.
std::vector<uint32_t> Pixels(const Surface& surface);
std::string Hex(const std::vector<uint32_t>& rgb);

// The bytes of a committed picture under tests/fixtures/images (empty when it is missing).
std::string ImageFixture(const std::string& name);
