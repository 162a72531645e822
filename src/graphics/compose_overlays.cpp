// The bars and numbers layer: gauges filled over the scene, and numbers drawn with smoothed
// glyphs, each in its own colour.
#include "graphics/compose_overlays.h"

#include <algorithm>
#include <cstdio>

#include "graphics/font_paint.h"
#include "graphics/glyph_coverage.h"
#include "graphics/graphics_state.h"
#include "graphics/picture_files.h"
#include "kernel/engine.h"

namespace {

// The part of (x, y, width, height) inside the work area; may be empty.
ScreenRect Within(const ScreenRect& area, int64_t x, int64_t y, int64_t width, int64_t height) {
  return {static_cast<int>(std::max<int64_t>(area.left, x)),
          static_cast<int>(std::max<int64_t>(area.top, y)),
          static_cast<int>(std::min<int64_t>(area.right, x + width - 1)),
          static_cast<int>(std::min<int64_t>(area.bottom, y + height - 1))};
}

void DrawBar(Surface& scene, const ScreenRect& area, const Gauge& bar) {
  if (bar.maximum <= 0) return;
  const int64_t drawn = int64_t{bar.width} * bar.value / bar.maximum;
  if (drawn <= 0) return;
  const ScreenRect filled = Within(area, bar.x, bar.y, drawn, bar.height);
  if (filled.Width() > 0 && filled.Height() > 0) FillRect(scene, filled, bar.colour);
}

void DrawNumber(Engine& engine, Surface& scene, const ScreenRect& area, const Gauge& number) {
  const int w = number.width, h = number.height;
  // prnum checked the size; numbers restored from elsewhere are checked here too.
  if (!PictureSizeAllowed(engine, 9 * int64_t{w}, 3 * int64_t{h})) return;
  const ScreenRect shown = Within(area, number.x, number.y, 3 * int64_t{w}, h);
  if (shown.Width() <= 0 || shown.Height() <= 0) return;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%3d", number.value);
  Surface glyph = MakeSurface(9 * w, 3 * h);
  FontRequest font;
  font.face = kDefaultFaceName;
  font.height = 3 * h;
  font.width = 3 * w;
  CharacterFonts(engine).Draw(glyph, 0, 0, digits, font);
  const ColourBytes colour(number.colour);
  for (int y = shown.top; y <= shown.bottom; ++y) {
    uint8_t* pixel = scene.Row(y) + 3 * shown.left;
    for (int x = shown.left; x <= shown.right; ++x, pixel += 3)
      LayCoverage(pixel, colour.bgr, SmoothedCoverage(glyph, x - number.x, y - number.y));
  }
}

}  // namespace

void ComposeBarsAndNumbers(Engine& engine, const ScreenRect& area) {
  const Gauges& gauges = engine.graphics.saved.gauges;
  Surface& scene = engine.graphics.run.scene;
  for (const Gauge& bar : gauges.bars)
    if (bar.x != -1) DrawBar(scene, area, bar);
  for (const Gauge& number : gauges.numbers)
    if (number.x != -1) DrawNumber(engine, scene, area, number);
}
