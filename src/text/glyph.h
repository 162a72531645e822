// Glyph rendering: a character drawn at triple size into the GlyphSurface, reduced to its cell
// with a 3 x 3 smoothing filter and blended into the display Surface, the TextLayer and the
// CoverageMap.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/font.h"

struct Engine;

enum class GlyphShadow {
  None,
  RightPixel,  // the pixel right of each covered pixel is darkened
  Distance,    // the cell is darkened at the shade distance first
  RubyQuarter  // ruby: the right neighbour drops to a quarter where the coverage exceeds 64
};

struct GlyphDraw {
  int x = 0, y = 0;  // top-left of the cell on the screen
  int cellWidth = 0, cellHeight = 0;
  FontRequest font;   // the triple-size font
  bool bold = false;  // drawn a second time one pixel to the right
  uint32_t colour = 0xffffff;
  GlyphShadow shadow = GlyphShadow::None;
  int shadeDx = 0, shadeDy = 0;
  // Typed page text, which the compositor draws with the window: with `windowback` the cell is
  // recomposed so that sprites over the window stay on top. Item text (choices, menus, the
  // backlog) is drawn over a cell already prepared and stays as drawn.
  bool typed = false;
};

// The glyph font for the text window's settings: triple size; `swapped` gives the sizes of the
// start of a vertical text (height from the font width and width from the font height).
FontRequest GlyphFont(const std::string& face, int width, int height, bool vertical, bool bold,
                      bool swapped);
// Renders `chars` (one cell) and blends it into the display, keeping sprites that lie over the
// text window on top of typed text; nothing is presented.
void DrawGlyph(Engine& engine, std::string_view chars, const GlyphDraw& draw);
// Renders `chars` (one cell) onto `target` alone, with its shadow: text sprites are drawn so.
void DrawGlyphOnto(Engine& engine, Surface& target, std::string_view chars, const GlyphDraw& draw);
// The font renderer in use, created on first use.
FontRenderer& Fonts(Engine& engine);
