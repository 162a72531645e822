// The row blenders of mode AlphaMask, the hot loops of composing: a row of colour pixels over a
// row of destination pixels, under a mask (0 opaque, 255 transparent).
#pragma once

#include <cstdint>

// The mixing rule, with the mask packed one byte per pixel; alpha is kAlphaNotSet or 0-255.
void MixMaskedRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                  int alpha);

// The additive rule of text sprites, with the row of mask pixels beside the colour (the blue
// byte of each is the mask).
void AddTextRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                int alpha);
