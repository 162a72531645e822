// The row blender of mode AlphaMask, the hot loop of composing: a row of colour pixels with
// the row of mask pixels beside it (blue byte = mask, 0 opaque, 255 transparent) over a row of
// destination pixels.
#pragma once

#include <cstdint>

// alpha is kAlphaNotSet or 0-255; `text` selects the additive rule of text sprites.
void BlendMaskedRow(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                    int alpha, bool text);
