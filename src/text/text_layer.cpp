/*
 * Draws the text window into the composed scene and hands the compositor a table of functions for
 * reaching it. A requested area is cut to the window on the screen, the background picture or tint
 * goes down first, and the typed glyphs with their shadows follow. The glyphs come from the page's
 * layer and coverage, which typing fills; nothing here changes them. Rectangles are walked with
 * inclusive edges throughout.
 */
#include "text/text_layer.h"

#include <algorithm>

#include "graphics/blend.h"
#include "kernel/engine.h"
#include "text/glyph.h"
#include "text/page.h"
#include "text/text_state.h"

namespace {

bool Inside(const ScreenRect& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void Darken(Surface& scene, const ScreenRect& area, int x, int y, uint8_t a) {
  // A displaced shadow can fall outside the area being drawn, so the target is checked before the
  // row is touched.
  if (!Inside(area, x, y)) return;
  uint8_t* p = scene.Row(y) + 3 * x;
  for (int c = 0; c < 3; ++c) p[c] = mul(p[c], 255 - a);
}

void DrawBackground(Engine& engine, Surface& scene, const ScreenRect& area) {
  TextWindow& w = engine.text.window;
  if (HasPicture(w.image)) {
    BlitSlot(w.image, scene, ClipRect{area.left, area.top, area.right, area.bottom}, w.x1, w.y1,
             engine.screen.width, engine.screen.height);
    return;
  }
  // White would leave the scene as it is and a negative value means no tint, so both skip the
  // loop.
  if (w.colour < 0 || w.colour == 0xffffff) return;
  // Low byte first, to match the scene's byte order: 0xff8000 gives 0x00, 0x80, 0xff.
  const uint8_t tint[3] = {static_cast<uint8_t>(w.colour), static_cast<uint8_t>(w.colour >> 8),
                           static_cast<uint8_t>(w.colour >> 16)};
  for (int y = area.top; y <= area.bottom; ++y) {
    uint8_t* p = scene.Row(y) + 3 * area.left;
    for (int x = area.left; x <= area.right; ++x, p += 3)
      for (int c = 0; c < 3; ++c) p[c] = mul(p[c], tint[c]);
  }
}

void DrawText(Engine& engine, Surface& scene, const ScreenRect& area) {
  const TextWindow& w = engine.text.window;
  const TextPage& page = engine.text.page;
  const TextGameSettings& game = engine.text.game;
  // The coverage is empty until EnsureTextLayer has run; a size that differs from the scene's
  // would make the index below wrong.
  if (page.coverage.size() != static_cast<size_t>(scene.width) * scene.height) return;
  auto coverageAt = [&](int x, int y) {
    // Coverage rows run bottom-up: in a 480-row scene, y = 0 reads row 479.
    return page.coverage[x + static_cast<size_t>(scene.height - y - 1) * scene.width];
  };
  // With a given distance all shadows are laid down in a pass of their own, so none darkens a
  // glyph drawn before it.
  if (w.shadow && game.shadeDistanceGiven)
    for (int y = area.top; y <= area.bottom; ++y)
      for (int x = area.left; x <= area.right; ++x)
        if (uint8_t a = coverageAt(x, y))
          Darken(scene, area, x + game.shadeDx, y + game.shadeDy, a);
  for (int y = area.top; y <= area.bottom; ++y) {
    const uint8_t* text = page.layer.Row(y);
    uint8_t* p = scene.Row(y);
    for (int x = area.left; x <= area.right; ++x) {
      const uint8_t a = coverageAt(x, y);
      if (!a) continue;
      // The layer already holds colour times coverage, so only the scene is scaled here; the cap
      // keeps the sum within a byte.
      for (int c = 0; c < 3; ++c)
        p[3 * x + c] =
            static_cast<uint8_t>(std::min(255, mul(p[3 * x + c], 255 - a) + text[3 * x + c]));
      // The default shadow lies one pixel to the right. The loop runs left to right, so a glyph
      // pixel there is painted over the shadow afterwards.
      if (w.shadow && !game.shadeDistanceGiven) Darken(scene, area, x + 1, y, a);
    }
  }
}

// Draws the text window (background, then the typed text with its shading) over `area` of the
// scene when the window is on the screen.
void DrawTextWindow(Engine& engine, Surface& scene, const ScreenRect& wanted) {
  if (!engine.text.window.drawn) return;
  ScreenRect area = wanted;
  const ScreenRect window = ClampedWindowRect(engine);
  area.left = std::max(area.left, window.left);
  area.top = std::max(area.top, window.top);
  area.right = std::min(area.right, window.right);
  area.bottom = std::min(area.bottom, window.bottom);
  if (area.Width() <= 0 || area.Height() <= 0) return;
  DrawBackground(engine, scene, area);
  // Hidden text and the open lookback viewer leave the background in place.
  if (!engine.text.page.textHidden && !engine.text.backlog.viewerActive)
    DrawText(engine, scene, area);
}

// `erasetextwindow` 2: standing-picture commands leave the text window on the screen.
bool TextWindowStaysForStandingPictures(const Engine& engine) {
  return engine.text.page.eraseTextWindow == 2;
}

SpriteSlot& TextWindowPicture(Engine& engine) {
  return engine.text.window.image;
}

ScreenRect TextWindowRect(const Engine& engine) {
  const TextWindow& w = engine.text.window;
  return {w.x1, w.y1, w.x2, w.y2};
}

TextSpriteFonts SpriteFonts(const Engine& engine) {
  const TextWindow& w = engine.text.window;
  TextSpriteFonts fonts;
  fonts.window = {w.currentFace, w.fontWidth, w.fontHeight, w.advanceX, w.bold};
  const SpriteTextFont& sprite = engine.text.game.spriteFont;
  // Width -1 means the sprites have no font of their own; an empty face borrows the window's
  // current one.
  if (sprite.width != -1)
    fonts.sprite = TextFont{sprite.face.empty() ? w.currentFace : sprite.face, sprite.width,
                            sprite.height, sprite.advanceX, sprite.bold};
  fonts.shaded = w.shadow;
  const TextGameSettings& game = engine.text.game;
  fonts.shadeDistance = game.shadeDistanceGiven;
  fonts.shadeDx = game.shadeDx;
  fonts.shadeDy = game.shadeDy;
  return fonts;
}

}  // namespace

TextWindowLayer TextWindowLayerFunctions() {
  // Filled by position, so the order must follow the fields of TextWindowLayer.
  return {DrawTextWindow,    HideTextWindow, TextWindowStaysForStandingPictures,
          TextWindowPicture, TextWindowRect, Fonts,
          SpriteFonts};
}
