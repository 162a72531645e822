// Characters drawn in a colour with a transparent background: the font layer draws white on
// black, so the text is drawn into a black "ink" picture whose covered pixels are then stamped
// in the colour onto the target, once or at several offsets.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/font.h"
#include "platform/surface.h"

// "ＭＳ ゴシック" in Shift-JIS.
inline constexpr const char* kDefaultFaceName =
    "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

struct Engine;

// The renderer the text output draws its characters with.
FontRenderer& CharacterFonts(Engine& engine);
// A black width x height picture with the text drawn white, its top-left at (x, y).
Surface InkOf(Engine& engine, int width, int height, int x, int y, std::string_view sjis,
              const FontRequest& font);
// Every covered pixel of the ink, moved by (dx, dy), takes colour 0xRRGGBB on the target;
// the other pixels keep their value.
void StampInk(const Surface& ink, Surface& target, int dx, int dy, uint32_t colour);
// Draws the text at (x, y) of the target in the colour (ink of the target's size, stamped once).
void PaintText(Engine& engine, Surface& target, int x, int y, std::string_view sjis,
               const FontRequest& font, uint32_t colour);
