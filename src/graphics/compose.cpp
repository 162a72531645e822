/*
 * Repaints one rectangle of the scene Surface in place, back to front. Compose clips the rectangle
 * and walks the list from LayerOrder, and DrawLayer sends each entry to its drawing function or to
 * a callback held in the graphics state. A layer paints over what the earlier ones left, so the
 * order of the list decides both what covers what and which layers the colour filters change.
 * PresentDirty composes first and then lets RunEffect bring the result to the window.
 */
#include "graphics/compose.h"

#include <algorithm>
#include <span>

#include "graphics/blend.h"
#include "graphics/compose_overlays.h"
#include "graphics/dirty.h"
#include "graphics/effect.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

// What one composition pass draws into.
struct Pass {
  Engine& engine;
  Surface& scene;
  ScreenRect area;  // on the screen, not empty
};

ClipRect KernelClip(const ScreenRect& area) {
  return {area.left, area.top, area.right, area.bottom};
}

// The position is in screen coordinates and only the clip depends on the pass, so a partial pass
// puts the picture where a full one would.
void DrawSlot(const Pass& pass, SpriteSlot& slot, int x, int y) {
  BlitSlot(slot, pass.scene, KernelClip(pass.area), x, y, pass.engine.screen.width,
           pass.engine.screen.height);
}

// While the system menu is shown under mode_saya, sprites 0-9, bars and numbers are left out.
bool SystemMenuHidesOverlays(const Engine& engine) {
  return engine.graphics.game.modeSaya && engine.graphics.run.systemMenuOn;
}

// Does not look at allHidden: DrawSprites and BackgroundHidden test that before they ask.
bool SpriteDrawn(const Engine& engine, int n) {
  const Sprite& sprite = engine.graphics.run.sprites.sprites[n];
  if (sprite.spec.empty() || !sprite.visible) return false;
  return n >= 10 || !SystemMenuHidesOverlays(engine);
}

// allHidden takes the standing pictures away too, unless notEraseMan keeps them.
bool StandingDrawn(const Engine& engine) {
  const GraphicsState& graphics = engine.graphics;
  return !graphics.run.sprites.allHidden || graphics.game.notEraseMan;
}

// True only when no background pixel could show through. On a screen 800 wide, a copied picture
// 800 wide at x = -10 ends at 790 and does not count. The scene is not cleared beforehand, so a
// wrong true would leave old pixels visible, while a wrong false costs just one extra background
// draw.
bool CoversScreen(const Engine& engine, const SpriteSlot& slot, int x, int y) {
  return HasPicture(slot) && slot.transparencyMode == TransparencyMode::Copy &&
         (slot.alpha == kAlphaNotSet || slot.alpha == 255) && x <= 0 && y <= 0 &&
         x + VisibleWidth(slot) >= engine.screen.width &&
         y + slot.surface.height >= engine.screen.height;
}

// An opaque sprite or standing picture drawn in this pass hides the whole background.
bool BackgroundHidden(const Engine& engine) {
  const SpriteTables& tables = engine.graphics.run.sprites;
  if (!tables.allHidden) {
    // These tests match the ones in DrawSprites and must change with them. Plug-in sprites do not
    // count, because their pixels come from a callback and not from the slot.
    for (int n = 0; n < kSpriteCount; ++n) {
      const Sprite& sprite = tables.sprites[n];
      if (SpriteDrawn(engine, n) && !sprite.spec.starts_with('*') &&
          CoversScreen(engine, sprite.slot, sprite.x, sprite.y))
        return true;
    }
  }
  if (!StandingDrawn(engine)) return false;
  return std::any_of(tables.standing.begin(), tables.standing.end(), [&](const auto& picture) {
    return !picture.name.empty() && CoversScreen(engine, picture.slot, picture.x, picture.y);
  });
}

void DrawBackground(const Pass& pass) {
  SpriteTables& tables = pass.engine.graphics.run.sprites;
  SpriteSlot& background = tables.background;
  const BackgroundPlacement& placement = tables.placement;
  // An x of -1 marks that no placement is set, and the picture then goes to the top left corner.
  if (placement.x == -1) {
    DrawSlot(pass, background, 0, 0);
    return;
  }
  // Placed background: black around it, the picture limited to the placement size.
  FillRect(pass.scene, pass.area, 0);
  // Edges are inclusive: x 100 with width 400 ends at 499.
  const ScreenRect placed = {placement.x, placement.y, placement.x + placement.width - 1,
                             placement.y + placement.height - 1};
  const ScreenRect clip = {
      std::max(pass.area.left, placed.left), std::max(pass.area.top, placed.top),
      std::min(pass.area.right, placed.right), std::min(pass.area.bottom, placed.bottom)};
  // The black fill is already done, so a pass that lies wholly beside the placement ends here with
  // a black area.
  if (clip.Width() <= 0 || clip.Height() <= 0) return;
  BlitSlot(background, pass.scene, KernelClip(clip), placement.x, placement.y,
           pass.engine.screen.width, pass.engine.screen.height);
}

// Sprites from `highest` down to `lowest`: higher numbers lie further back.
void DrawSprites(const Pass& pass, int highest, int lowest) {
  SpriteTables& tables = pass.engine.graphics.run.sprites;
  if (tables.allHidden) return;
  for (int n = highest; n >= lowest; --n) {
    if (!SpriteDrawn(pass.engine, n)) continue;
    Sprite& sprite = tables.sprites[n];
    if (sprite.spec.starts_with('*')) {
      // The number after the star goes to the plug-in: "*12" passes 12, and a star without digits
      // passes 0. With no callback set, the sprite is skipped.
      if (auto draw = pass.engine.graphics.process.layers.plugins.draw)
        draw(pass.engine, std::atoi(sprite.spec.c_str() + 1), pass.scene, pass.area);
    } else {
      DrawSlot(pass, sprite.slot, sprite.x, sprite.y);
    }
  }
}

// Gives -1 for any other letter, which the caller skips.
int StandingPositionOf(char letter) {
  switch (letter) {
    case 'l':
    case 'L':
      return kLeft;
    case 'c':
    case 'C':
      return kCentre;
    case 'r':
    case 'R':
      return kRight;
    default:
      return -1;
  }
}

void DrawStandingPictures(const Pass& pass) {
  if (!StandingDrawn(pass.engine)) return;
  SpriteTables& tables = pass.engine.graphics.run.sprites;
  const auto draw = [&](int position) {
    StandingPicture& picture = tables.standing[position];
    if (!picture.name.empty()) DrawSlot(pass, picture.slot, picture.x, picture.y);
  };
  // Without an order the pictures go from kLeft to kRight, so the last one ends on top. With "lcr"
  // the right one is drawn first and the left one last; characters after the third are ignored.
  if (tables.order.empty()) {
    for (int position = kLeft; position <= kRight; ++position) draw(position);
    return;
  }
  // Read from the third character back to the first, so the first one ends on top.
  for (int i = std::min<int>(2, static_cast<int>(tables.order.size()) - 1); i >= 0; --i)
    if (const int position = StandingPositionOf(tables.order[i]); position >= 0) draw(position);
}

void Invert(const Pass& pass) {
  for (int y = pass.area.top; y <= pass.area.bottom; ++y) {
    uint8_t* p = pass.scene.Row(y);
    // Pixels are three bytes wide and the right edge is inclusive: left 2 and right 4 cover bytes
    // 6 to 14.
    for (int i = 3 * pass.area.left; i < 3 * (pass.area.right + 1); ++i) p[i] = 255 - p[i];
  }
}

// Picks one table row per tint up front, so each pixel needs only its grey value as an index. The
// grey is the plain average rounded down: 30, 60 and 100 give 63. Bytes lie in the order blue,
// green, red.
void Monochrome(const Pass& pass, const ScreenFilters& filters) {
  const uint8_t* red = kMulTable.values[filters.tintRed].data();
  const uint8_t* green = kMulTable.values[filters.tintGreen].data();
  const uint8_t* blue = kMulTable.values[filters.tintBlue].data();
  for (int y = pass.area.top; y <= pass.area.bottom; ++y) {
    uint8_t* p = pass.scene.Row(y) + 3 * pass.area.left;
    for (int x = pass.area.left; x <= pass.area.right; ++x, p += 3) {
      const int grey = (p[0] + p[1] + p[2]) / 3;
      p[0] = blue[grey];
      p[1] = green[grey];
      p[2] = red[grey];
    }
  }
}

// Inversion works on the pixels in place, so the layers below must have been repainted in the same
// pass, or a second pass would turn them back. Without monochrome both negative settings look
// alike; with it, BeforeMonochrome leaves the tint as set and AfterMonochrome inverts the tint
// too.
void ApplyColourFilters(const Pass& pass) {
  const ScreenFilters& filters = pass.engine.graphics.saved.filters;
  if (filters.negative == NegativeFilter::BeforeMonochrome) Invert(pass);
  if (filters.monochrome) Monochrome(pass, filters);
  if (filters.negative == NegativeFilter::AfterMonochrome) Invert(pass);
}

// A new entry needs a place in both lists of LayerOrder and a case in DrawLayer, or it is not
// drawn.
enum class Layer {
  Background,
  SpritesBehindStanding,
  StandingPictures,
  SpritesInFront,
  ColourFilters,
  BarsAndNumbers,
  TextWindow,
  ButtonHighlight,
};

// The order of the scene, back to front.
std::span<const Layer> LayerOrder(const Engine& engine) {
  // Static, so that the returned span stays valid after the function ends.
  static constexpr Layer kWindowInFront[] = {
      Layer::Background,     Layer::SpritesBehindStanding, Layer::StandingPictures,
      Layer::SpritesInFront, Layer::ColourFilters,         Layer::BarsAndNumbers,
      Layer::TextWindow,     Layer::ButtonHighlight,
  };
  // Here the filters run before the sprites in front, which therefore keep their own colours; in
  // the other order those sprites are filtered as well.
  static constexpr Layer kWindowBehindSprites[] = {
      Layer::Background,       Layer::SpritesBehindStanding,
      Layer::StandingPictures, Layer::ColourFilters,
      Layer::TextWindow,       Layer::SpritesInFront,
      Layer::BarsAndNumbers,   Layer::ButtonHighlight,
  };
  if (engine.graphics.game.windowBack) return kWindowBehindSprites;
  return kWindowInFront;
}

void DrawLayer(const Pass& pass, Layer layer) {
  Engine& engine = pass.engine;
  // Splits the sprites around the standing pictures: with humanz 25, sprites from the highest
  // number down to 26 go behind them and 25 down to 0 in front.
  const int humanz = engine.graphics.run.sprites.humanz;
  switch (layer) {
    case Layer::Background:
      if (!BackgroundHidden(engine)) DrawBackground(pass);
      break;
    case Layer::SpritesBehindStanding:
      DrawSprites(pass, kSpriteCount - 1, humanz + 1);
      break;
    case Layer::StandingPictures:
      DrawStandingPictures(pass);
      break;
    case Layer::SpritesInFront:
      DrawSprites(pass, humanz, 0);
      break;
    case Layer::ColourFilters:
      ApplyColourFilters(pass);
      break;
    case Layer::BarsAndNumbers:
      // Draws into run.scene, the same Surface as pass.scene.
      if (!SystemMenuHidesOverlays(engine)) ComposeBarsAndNumbers(engine, pass.area);
      break;
    case Layer::TextWindow:
      if (auto draw = engine.graphics.process.layers.textWindow.draw)
        draw(engine, pass.scene, pass.area);
      break;
    case Layer::ButtonHighlight:
      if (auto draw = engine.graphics.process.layers.buttonHighlight.draw)
        draw(engine, pass.scene, pass.area);
      break;
  }
}

}  // namespace

void Compose(Engine& engine, const ScreenRect* rect) {
  // The extra pixel can run past the screen edge, so the clipping has to follow. An empty dirty
  // rectangle of four zeros becomes (0, 0, 1, 1), so the top left corner is still composed.
  const ScreenRect wanted =
      rect ? ScreenRect{rect->left, rect->top, rect->right + 1, rect->bottom + 1}
           : ScreenArea(engine);
  const Pass pass{engine, engine.graphics.run.scene,
                  ClipToSurface(wanted, engine.screen.width, engine.screen.height)};
  if (pass.area.Width() <= 0 || pass.area.Height() <= 0) return;
  for (const Layer layer : LayerOrder(engine)) DrawLayer(pass, layer);
}

void HideTextWindowForPicture(Engine& engine) {
  if (auto hide = engine.graphics.process.layers.textWindow.hide) hide(engine);
}

void PresentDirty(Engine& engine, EffectType type, int durationMs, std::string_view image) {
  // Copied because RunEffect resets run.dirty while it still holds the pointer passed to it.
  const ScreenRect dirty = engine.graphics.run.dirty;
  Compose(engine, &dirty);
  RunEffect(engine, type, durationMs, image, &dirty);
}

void PresentNow(Engine& engine) {
  PresentDirty(engine, EffectType::Instant, 0, "");
}
