// Text sprites: the text of a ":s" tag drawn once per colour, each cell holding the coloured
// text (premultiplied on black) beside its mask (0 where the text is, 255 around it).
#include "graphics/text_sprite.h"

#include <algorithm>
#include <string>

#include "graphics/font_paint.h"
#include "graphics/glyph_coverage.h"
#include "graphics/graphics_state.h"
#include "graphics/image_descriptor.h"
#include "graphics/picture_files.h"
#include "graphics/scene_layers.h"
#include "graphics/sprite_slot.h"
#include "kernel/engine.h"
#include "script/variables.h"

namespace {

// Smoothed draws from a triple-size glyph, Plain paints the font directly, Outlined puts a black
// rim round the character.
enum class Variant { Smoothed = 0, Plain = 1, Outlined = 2 };

// Everything the drawing needs, from the tag or the font settings.
struct TextLayout {
  std::string face;
  int charWidth = 0, charHeight = 0;
  // Sizes and positions are computed in 64 bits, so any script value is checked, not wrapped.
  int64_t advance = 0;  // pen movement per character
  Variant variant = Variant::Plain;
  bool bold = false;
  bool shaded = false;
  bool shadeDistance = false;
  int64_t shadeDx = 0, shadeDy = 0;
  // Size of the coloured half of one cell; the mask beside it doubles the width in the finished
  // picture.
  int64_t cellWidth = 0, cellHeight = 0;
};

// Any number other than 0 and 2 falls back to Plain.
Variant VariantOf(int q) {
  return q == 0 ? Variant::Smoothed : (q == 2 ? Variant::Outlined : Variant::Plain);
}

// The length is in bytes, two to a character, which is why the widths below are halved. An
// explicit size in the tag wins over the font settings, but face, weight and shading still come
// from the window.
TextLayout LayoutOf(Engine& engine, const TextSpriteSpec& spec, int length) {
  const TextSpriteFonts fonts = engine.graphics.process.layers.textWindow.spriteFonts(engine);
  TextLayout layout;
  layout.face = fonts.window.face;
  layout.bold = fonts.window.bold;
  if (spec.explicitSize) {
    layout.charWidth = spec.charWidth;
    layout.charHeight = spec.charHeight;
    layout.advance = int64_t{spec.charWidth} + spec.pitch;
    layout.variant = VariantOf(spec.variant);
    // Six bytes at width 24 and pitch 2 advance by 26 and need 6 * 26 / 2 = 78 pixels.
    layout.cellWidth = length * layout.advance / 2;
    // With a negative pitch the last character sticks out past its advance: at pitch -4 three
    // characters take 60 + 4 = 64 pixels.
    if (layout.advance < spec.charWidth) layout.cellWidth += spec.charWidth - layout.advance;
  } else {
    // The sprite-text font is smoothed; the window font is drawn plainly.
    const TextFont& font = fonts.sprite ? *fonts.sprite : fonts.window;
    layout.face = font.face;
    layout.bold = font.bold;
    layout.charWidth = font.width;
    layout.charHeight = font.height;
    layout.advance = font.advance;
    layout.variant = fonts.sprite ? Variant::Smoothed : Variant::Plain;
    layout.cellWidth = int64_t{length} * layout.charWidth / 2;
  }
  layout.cellHeight = layout.charHeight;
  layout.shaded = fonts.shaded;
  layout.shadeDistance = fonts.shadeDistance;
  layout.shadeDx = fonts.shadeDx;
  layout.shadeDy = fonts.shadeDy;
  if (layout.shaded && layout.shadeDistance) {
    layout.cellWidth += layout.shadeDx;
    layout.cellHeight += layout.shadeDy;
  } else if (layout.shaded) {
    // The plain shade falls one pixel to the right, so it needs one more column.
    layout.cellWidth += 1;
  }
  if (spec.explicitSize && spec.variant == 2) {
    // The outline is stamped at offsets up to 2 in both directions, so the cell grows by as much.
    layout.cellWidth += 2;
    layout.cellHeight += 2;
  }
  return layout;
}

// Pixels outside the target are skipped, because a shade offset can carry them past any edge.
// Higher coverage darkens more.
void Darken(Surface& target, int64_t x, int64_t y, uint8_t c) {
  if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
  uint8_t* pixel = target.Row(static_cast<int>(y)) + 3 * x;
  for (int k = 0; k < 3; ++k) pixel[k] = mul(pixel[k], 255 - c);
}

// Draws one character in the given colour at the pen position of the cell picture.
class CharacterPainter {
 public:
  CharacterPainter(Engine& engine, const TextLayout& layout, Surface& target, uint32_t colour)
      : engine_(engine), layout_(layout), target_(target), colour_(colour) {
    // One triple-size work picture serves every character; the sizes are raised to at least 1 for
    // the allocation.
    if (layout.variant == Variant::Smoothed)
      glyph_ = MakeSurface(3 * std::max(layout.charWidth, 1), 3 * std::max(layout.charHeight, 1));
  }

  void Draw(std::string_view chars, int pen) {
    FontRequest font;
    font.face = layout_.face;
    font.bold = layout_.bold;
    if (layout_.variant == Variant::Smoothed) {
      DrawSmoothed(chars, pen, font);
      return;
    }
    font.height = layout_.charHeight;
    font.width = layout_.charWidth / 2;
    if (layout_.variant == Variant::Plain) {
      PaintText(engine_, target_, pen, 0, chars, font, colour_);
      return;
    }
    const Surface ink = InkOf(engine_, target_.width, target_.height, 0, 0, chars, font);
    // Four black stamps surround the centre (1, 1). The coloured stamp has to come last, or they
    // would cover it. In the mask pass both are 0, so the outline counts as text.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {2, 1}, {1, 2}})
      StampInk(ink, target_, pen + dx, dy, 0);
    StampInk(ink, target_, pen + 1, 1, colour_);
  }

 private:
  void DrawSmoothed(std::string_view chars, int pen, FontRequest font) {
    font.height = 3 * layout_.charHeight;
    font.width = 3 * layout_.charWidth / 2;
    // The work picture still holds the previous character.
    FillSurface(glyph_, 0);
    FontRenderer& fonts = CharacterFonts(engine_);
    fonts.Draw(glyph_, 0, 0, chars, font);
    // One pixel at triple size thickens the strokes by a third of a finished pixel.
    if (layout_.bold) fonts.Draw(glyph_, 1, 0, chars, font);
    const ColourBytes colour(colour_);
    const int width = glyph_.width / 3, height = glyph_.height / 3;
    const bool distance = layout_.shaded && layout_.shadeDistance;
    // A distant shade is laid completely before the character, so that the character covers it
    // where they overlap.
    if (distance)
      for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
          Darken(target_, pen + i + layout_.shadeDx, j + layout_.shadeDy,
                 SmoothedCoverage(glyph_, i, j));
    for (int j = 0; j < height && j < target_.height; ++j) {
      for (int i = 0; i < width; ++i) {
        const int x = pen + i;
        if (x < 0 || x >= target_.width) continue;
        const uint8_t c = SmoothedCoverage(glyph_, i, j);
        LayCoverage(target_.Row(j) + 3 * x, colour.bgr, c);
        // Runs left to right on purpose: the darkened right neighbour is then overlaid by its own
        // coverage in the next step, leaving the shade only where the character does not cover it.
        if (layout_.shaded && !distance) Darken(target_, x + 1, j, c);
      }
    }
  }

  Engine& engine_;
  // Held by reference, like the engine and target, so all three must outlive the painter.
  const TextLayout& layout_;
  Surface& target_;
  uint32_t colour_;
  Surface glyph_;
};

// The whole text, two bytes a character; blanks and tabs move the text by one byte only.
void DrawText(Engine& engine, const TextLayout& layout, std::string_view text, Surface& target,
              uint32_t colour) {
  CharacterPainter painter(engine, layout, target, colour);
  // Kept in 64 bits and narrowed only after the range test below, since a script's pitch can be
  // huge.
  int64_t pen = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    // A single byte left at the end cannot form a character and is dropped.
    if (i + 1 >= text.size()) break;
    // Characters far left of the cell (a negative pitch) cannot reach it.
    if (pen < target.width && pen > -int64_t{target.width} - 3 * int64_t{layout.charWidth})
      painter.Draw(text.substr(i, 2), static_cast<int>(pen));
    i += 2;
    pen += layout.advance;
  }
}

}  // namespace

// Each colour takes two passes over the same layout, one for the coloured half and one for the
// mask, which keeps the halves aligned pixel for pixel. Only the slot's surface is replaced here,
// and the early returns leave even that untouched.
void RenderTextSprite(Engine& engine, SpriteSlot& slot, const TextSpriteSpec& spec) {
  const std::string text =
      spec.stringVariable ? GetStrVar(engine, *spec.stringVariable) : spec.text;
  const int colours = static_cast<int>(spec.colours.size());
  const TextLayout layout = LayoutOf(engine, spec, static_cast<int>(text.size()));
  if (text.empty() || colours == 0 || layout.cellWidth <= 0 || layout.cellHeight <= 0) return;
  if (layout.charWidth <= 0 || layout.charHeight <= 0) return;
  // Both checks use 64-bit sizes and come before the narrowing to int and the allocations; the
  // second covers the triple-size glyph picture.
  CheckPictureSize(engine, 2 * layout.cellWidth * colours, layout.cellHeight);
  CheckPictureSize(engine, 3 * int64_t{layout.charWidth}, 3 * int64_t{layout.charHeight});
  const int cw = static_cast<int>(layout.cellWidth), ch = static_cast<int>(layout.cellHeight);
  // Two colours with cells of 78 give a picture 2 * 78 * 2 = 312 pixels wide.
  slot.surface = MakeSurface(2 * cw * colours, ch);
  for (int i = 0; i < colours; ++i) {
    Surface colour = MakeSurface(cw, ch);
    DrawText(engine, layout, text, colour, spec.colours[i]);
    Surface mask = MakeSurface(cw, ch);
    FillSurface(mask, 0xffffff);
    // Drawn in 0 on white. Shading shows through this pass: it darkens the mask, while on the
    // black ground of the coloured half it changes nothing.
    DrawText(engine, layout, text, mask, 0);
    PutMaskedCell(slot.surface, i, colour, mask);
  }
}
