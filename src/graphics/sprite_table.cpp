/*
 * Sets up, empties, places and marks the sprites, standing pictures and background held in the
 * engine's run state. The marking functions work from a slot's present position and size, so a
 * caller that changes either marks before the change for the old area and after it for the new
 * one. Placing a standing picture likewise needs its picture loaded first.
 */
#include "graphics/sprite_table.h"

#include <string>

#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/screen_rect.h"

namespace {

void MarkSlotArea(Engine& engine, const SpriteSlot& slot, int x, int y) {
  // The sum is made in 64 bits, since a script may put a sprite near the limits of int.
  MarkDirty(engine, x, y, ClampPosition(int64_t{x} + VisibleWidth(slot) + 1),
            ClampPosition(int64_t{y} + slot.surface.height + 1));
}

}  // namespace

void InitSpriteLayout(Engine& engine) {
  SpriteTables& tables = engine.graphics.run.sprites;
  const int w = engine.screen.width;
  tables.standing[kLeft].centreX = w / 4;
  tables.standing[kCentre].centreX = w / 2;
  tables.standing[kRight].centreX = 3 * (w / 4);
  tables.baseline = engine.screen.height;
  tables.humanz = 499;
  tables.placement = {};
  CreateSurface(tables.background, engine.screen.width, engine.screen.height);
  tables.backgroundName.clear();
}

// Centres, base line, humanz and the background placement are left alone; InitSpriteLayout sets
// those.
void ClearSpriteTables(Engine& engine) {
  SpriteTables& tables = engine.graphics.run.sprites;
  for (Sprite& sprite : tables.sprites) {
    sprite.spec.clear();
    sprite.x = sprite.y = 0;
    sprite.visible = 0;
    ReleaseSlot(sprite.slot);
  }
  for (int position = kLeft; position <= kRight; ++position) ClearStanding(engine, position);
  CreateSurface(tables.background, engine.screen.width, engine.screen.height);
  tables.backgroundName.clear();
  tables.allHidden = false;
  tables.order.clear();
  engine.graphics.saved.gauges = Gauges{};
}

void MarkSprite(Engine& engine, int n) {
  const Sprite& sprite = engine.graphics.run.sprites.sprites[n];
  MarkSlotArea(engine, sprite.slot, sprite.x, sprite.y);
}

void MarkSpriteChange(Engine& engine, int n) {
  // A plug-in layer's slot does not tell which area the plug-in draws on.
  if (engine.graphics.run.sprites.sprites[n].spec.starts_with('*'))
    MarkScreenDirty(engine);
  else
    MarkSprite(engine, n);
}

void MarkStanding(Engine& engine, int position) {
  const StandingPicture& picture = engine.graphics.run.sprites.standing[position];
  MarkSlotArea(engine, picture.slot, picture.x, picture.y);
}

void PlaceStanding(Engine& engine, int position) {
  SpriteTables& tables = engine.graphics.run.sprites;
  StandingPicture& picture = tables.standing[position];
  // With centre 160 and a visible width of 200 the left edge is 60; a mask half does not count.
  picture.x = picture.centreX - VisibleWidth(picture.slot) / 2;
  picture.y = tables.baseline - picture.slot.surface.height;
}

void ClearStanding(Engine& engine, int position) {
  StandingPicture& picture = engine.graphics.run.sprites.standing[position];
  picture.name.clear();
  ReleaseSlot(picture.slot);
}

Sprite& SpriteNumbered(Engine& engine, int n) {
  if (n < 0 || n >= kSpriteCount)
    ErrorBox(engine, "エラー", "スプライト番号" + std::to_string(n) + "は0～999の範囲外です。");
  return engine.graphics.run.sprites.sprites[n];
}
